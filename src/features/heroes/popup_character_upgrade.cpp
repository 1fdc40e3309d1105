/*
 * Previews a hero before and after a level-up and sends the request that raises it by one level or
 * by several. InitPopup makes the two cards and initData fills them, together with the cost lines;
 * UpdateLevel runs initData again once the hero has changed. Upgrade asks the cost line of the
 * pressed button whether the player can pay, so its answer rests on the last initData. _lockBtn
 * marks a request under way: Upgrade sets it and UpdateLevel clears it.
 */
#include "features/heroes/popup_character_upgrade.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/table_manager.h"
#include "features/heroes/growth_endpoints.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/heroes/popup_character_info.h"
#include "features/tutorial/tutorial.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

// The first word is parsed as the idx of an owned hero, so at least one word has to be given.
REGISTER_POPUP_WITH(PopupCharacterUpgrade, [](PopupCharacterUpgrade& popup, const auto& words) {
    popup.InitPopup(Inventory::Instance().GetCharacterDataOnlyOwner(ParseLong(words[0])));
});

namespace {

constexpr int kTextMaxLevel = 50529;
constexpr int kTextLevels = 50547;
constexpr int kMultiUpgradeLevels = 10;

}  // namespace

// With a last level of 30, a hero at 12 gets min(22, 30) - 12 = 10 levels, one at 25 gets 5 and
// one at 30 gets 0.
int PopupCharacterUpgrade::GetMultiUpgradeMaxValue(const Character& hero) {
    return std::min(hero._level + kMultiUpgradeLevels, hero.getMaxLevel()) - hero._level;
}

void PopupCharacterUpgrade::InitPopup(const Shared<Character>& character) {
    _character = character;
    // Both cards must exist before initData runs, since it returns early when either handle is
    // empty.
    _beforeCard = ShowHeroCard(Find("BeforeInfo/PositionCharacterCard"), character, CardType::Character_Upgrade);
    _afterCard = ShowHeroCard(Find("AfterInfo/PositionCharacterCard"), character->getNextLevelCharacter(),
                              CardType::Character_Upgrade);
    _beforeCard->GetNode().SetName("BeforeCharacterCard");
    _afterCard->GetNode().SetName("AfterCharacterCard");
    UpdateMoneyInfo();
    initData();
}

void PopupCharacterUpgrade::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    SetText("Money/Count", Format("{0:N0}", account.gold));
    SetText("Cash/Count", Format("{0:N0}", static_cast<std::int64_t>(account.cash) + account.eventCash));
}

void PopupCharacterUpgrade::initData() {
    if (!_character || !_beforeCard || !_afterCard) return;
    const bool canRise = _character->isNextLevel();
    // At the last level the hero stands on both sides, and initData asks for no next level.
    const Shared<Character> after = canRise ? _character->getNextLevelCharacter() : _character;
    _beforeCard->setCard(_character, CardType::Character_Upgrade);
    _afterCard->setCard(after, CardType::Character_Upgrade);
    // UpdateCharacterInfo reads the hero from the card, so setCard has to come first.
    UpdateCharacterInfo(Find("BeforeInfo"), *_beforeCard);
    UpdateCharacterInfo(Find("AfterInfo"), *_afterCard);
    Show("CostLabel", canRise);
    Show("CostLabel2", canRise);
    Show("AfterInfoMax", !canRise);
    Show("Upgrade/ConsumeCondition", canRise);
    Show("UpgradeMulti/ConsumeCondition", canRise);
    // The cost lines are hidden here and keep their old setup. A press is still answered, because
    // Upgrade tests isNextLevel before it looks at a price.
    if (!canRise) {
        SetText("UpgradeMulti/Label", Tables().String(kTextMaxLevel));
        // The promotion hint needs both a design row for the next grade and a hero that can reach
        // it.
        const auto promotion =
            Tables().GetGradePromotion(_character->getDesignData()->_promotionType, _character->_grade + 1);
        Show("AfterInfoMax/Label2", promotion && _character->isNextGrade());
        return;
    }
    const int levels = GetMultiUpgradeMaxValue(*_character);
    // Both cost lines get the same next-level hero and differ only in the number of levels, for
    // example 1 and 5.
    Find<CheckConsumeCharacterUpgrade>("Upgrade/ConsumeCondition").init(after, this, 1);
    SetText("UpgradeMulti/Label", Format(Tables().String(kTextLevels), levels));
    Find<CheckConsumeCharacterUpgrade>("UpgradeMulti/ConsumeCondition").init(after, this, levels);
}

void PopupCharacterUpgrade::UpdateCharacterInfo(View side, CharacterCard& card) {
    const auto hero = card._data.As<Character>();
    if (!hero) return;
    const auto grade = Tables().GetDesignCharacterGrade(hero->_grade);
    const auto job = hero->getDesignCharacterJob();
    side.SetText("TopLabel/Name", hero->getName());
    side.SetText("TopLabel/Grade", grade ? Tables().String(grade->_name) : "");
    side.SetText("TopLabel/Job", job ? Tables().String(job->_name) : "");
    side.SetText("TopLabel/Level", Format("{0}", hero->_level));
    ShowJobStats(side.GetNode().Find("Stat"), *hero);
}

void PopupCharacterUpgrade::UpdateLevel() {
    initData();
    if (_afterCard) {
        Node& effect = Instantiate("FxData/Prefab_Fx_CharacterLevelUp", _afterCard->GetNode().Parent());
        effect.Add<AnimationSequence>().PlaySequence("FxDestroy", [](Node& node) { node.Destroy(); });
    }
    _lockBtn = {};
}

void PopupCharacterUpgrade::Message(Button& button) {
    const std::string& name = button.Name();
    Log::Normal(name);
    if (name == "Close") {
        // initData's visibility choice doubles as the record that the hero stands at its last
        // level.
        const bool isAtMax = Find("AfterInfoMax").IsActive();
        if (Popups().IsOpenPopup(PopupType::CharacterInfo) &&
            !Tutorial::IsTutorialComplete(TutorialGroup::CharacterPromotionCheck) && isAtMax)
            Tutorial::CheckTutorial(TutorialGroup::CharacterPromotion);
        return Close();
    }
    if (name == "Upgrade") return Upgrade(button, false);
    if (name == "UpgradeMulti") return Upgrade(button, true);
}

void PopupCharacterUpgrade::Upgrade(Button& button, bool isMulti) {
    if (!_character->isNextLevel()) return ToastTop(Texts::kAtTopLevel);
    const char* costPath = isMulti ? "UpgradeMulti/ConsumeCondition" : "Upgrade/ConsumeCondition";
    const int levels = isMulti ? GetMultiUpgradeMaxValue(*_character) : 1;
    if (_afterCard && _afterCard->getState() && !Find<CheckConsumeCharacterUpgrade>(costPath).CanPay(1))
        return (void)MsgBox::Tell(Texts::kCannotPay);
    // A second press before the answer is dropped.
    if (_lockBtn) return;
    _lockBtn = button;
    // The lambda holds locals by reference, so it is valid only during this call. It sends the
    // present level and the number of levels to add, not the target level.
    SendRequest<WWWUpgradeCharacter>(
        [&](auto& input) {
            input._idx = _character->_idx;
            input._characterId = _character->_designId;
            input._level = _character->_level;
            input._grade = _character->_grade;
            input._upgradeCount = levels;
        },
        &button);
}
