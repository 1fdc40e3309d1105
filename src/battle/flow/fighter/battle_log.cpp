/*
 * Keeps a running text of the fight on three pages, one for both sides and one for each player.
 * WriteLine puts the fighter in front of a text, setString adds the line to the shared page and to
 * the page of its side, and Message answers the buttons that switch recording and pages. Lines are
 * added and pages cleared only once initialize has set _init, and setString needs _isState as
 * well.
 */
#include "battle/flow/fighter/battle_log.h"

#include "app/scene_director.h"
#include "battle/engine/fighter/battle_object.h"
#include "foundation/log.h"

namespace {

struct LogPage {
    std::string_view name;
    std::string_view list;
    std::string_view switchLine;
};
constexpr std::array<LogPage, 3> kLogPages{{{"All", "col1", "[FFFF00]모든 플레이어 전환\n"},
                                            {"Player1", "col2", "[FFFF00]플레이어1 전환\n"},
                                            {"Player2", "col3", "[FFFF00]플레이어2 전환\n"}}};
constexpr int kLogPageCount = kLogPages.size();

}  // namespace

std::string BattleLog::Amount(Decimal damage, bool isCritical) {
    // Only an amount below zero turns green, so zero still counts as damage.
    return Format("[데미지] {0}{1} {2}", damage < 0 ? "[66FF00]" : "[FF0000]", damage, isCritical ? "[크리티컬] " : "");
}

void BattleLog::initialize() {
    SetActive(true);
    Show("Toggle");
    ShowPage(0);
    SceneDirector::BuildButtonMessage(GetNode(), this, &BattleLog::Message);
    _init = true;
    // Must follow the line that sets _init, since clear returns at once without it.
    clear();
}

void BattleLog::clear() {
    if (!_init) return;
    for (int page = 0; page < kLogPageCount; ++page) Page(page).Clear();
}

void BattleLog::setString(bool isPlayer1, std::string_view str) {
    if (!_init || !_isState) return;
    Log::Normal(str);
    // Index 0 is the shared page, so a line of the second player goes to pages 0 and 2.
    for (const int page : {0, isPlayer1 ? 1 : 2}) Page(page).Add(Format("{0}\n", str));
}

void BattleLog::WriteLine(const BattleObject& fighter, std::string_view text) {
    setString(fighter._isPlayer1, Format("[{0}/{1}/{2}]{3}", fighter._isPlayer1 ? "P1" : "P2", fighter.Unit().getName(),
                                         int{fighter._slot}, text));
}

void BattleLog::Message(Button& button) {
    if (!_init) return;
    if (button.Name() == "Toggle") {
        _isState = !_isState;
        Show("On", _isState);
        button.SetNormalSprite(_isState ? "bigbt01-red" : "bigbt01-yellow");
        SetText("Toggle", _isState ? "OFF" : "ON");
    }
    for (int page = 0; page < kLogPageCount; ++page) {
        if (button.Name() != Format("{0}Btn", kLogPages[page].name)) continue;
        ShowPage(page);
        // Added straight to the page and not through setString, so it appears even while recording
        // is off.
        Page(page).Add(kLogPages[page].switchLine);
    }
}

TextList& BattleLog::Page(int page) const {
    return Find<TextList>(Format("On/Set/{0}/{1}", kLogPages[page].name, kLogPages[page].list));
}

void BattleLog::ShowPage(int shown) {
    for (int page = 0; page < kLogPageCount; ++page) {
        Show(Format("On/Set/{0}", kLogPages[page].name), page == shown);
        Find<Button>(Format("On/btnSet/{0}Btn", kLogPages[page].name))
            .SetNormalSprite(page == shown ? "bigbt01-red" : "bigbt01-gray");
    }
}
