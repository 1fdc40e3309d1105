/*
 * Fills a list of essences and a panel with the defence of the selected one. InitPopup makes a row
 * for each key of the inventory's essence list, then UpdateList writes the row texts and
 * UpdateInformation selects the first row. A row is named after its essence's index, and Message
 * turns that name back into a selection when the row is pressed. `_curIdx` holds the selection for
 * the button handlers, with 0 for none. Records are looked up by index at each use, since an
 * answer may replace or drop them while the rows stand.
 */
#include "features/essence/popup_supplier_manage.h"

#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/essence_views.h"
#include "features/essence/popup_supplier.h"
#include "features/essence/popup_supplier_buff.h"
#include "features/essence/popup_supplier_defense_party.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/monster.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/monster_card.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextHeldCount = 50206;
constexpr int kTextHeldAll = 50207;
// Scrolling is switched on above this count: with 10 rows the list stands still, with 11 it
// scrolls.
constexpr int kRowsInView = 10;

}  // namespace

REGISTER_POPUP(PopupSupplierManage);

void PopupSupplierManage::InitPopup() {
    const Inventory& inventory = Inventory::Instance();
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    _list.Clear();
    // Stays 0 when the list is empty, which UpdateInformation takes as no selection.
    std::int64_t first = 0;
    for (const std::int64_t idx : inventory.GetEssenceList().Keys()) {
        Node& row = Instantiate(Find("Row"), &grid);
        // The plain number matters: Message parses it, so a row named "42" selects the essence
        // with index 42.
        row.SetName(Format("{0}", idx));
        _list.Set(idx, Handle<Node>(&row));
        if (first == 0) first = idx;
    }
    if (_list.Count() > 1) grid.Get<Grid>().Reposition();
    auto& scroll = Find<ScrollView>("ScrollView");
    scroll.ResetPosition();
    scroll.SetEnabled(_list.Count() > kRowsInView);

    const int held = inventory.GetEssenceCount();
    const int most = inventory.GetMaxEssenceCount();
    // Both texts get the same two numbers. Holding 3 of 5 takes the first, 5 of 5 or more the
    // second.
    SetText("Count", Format(Tables().String(held < most ? kTextHeldCount : kTextHeldAll), held, most));
    UpdateList();
    UpdateInformation(first);
}

// Rows are filled from the records as they are now. A row whose record or design cannot be found
// is passed over and keeps the texts it had.
void PopupSupplierManage::UpdateList() {
    const DateTime now = Util::GetCurrentTime();
    for (const auto& [idx, row] : _list) {
        const auto essence = Inventory::Instance().GetEssence(idx);
        const auto design = essence ? essence->GetDesignEssenceProduction() : nullptr;
        if (!design || !row) continue;
        const View view(*row);
        view.SetText("Name", Tables().String(design->_name));
        view.SetText("Level", Format(Tables().String(Texts::kLevelShort), design->_level));
        view.SetText("Amount", EssenceDepositText(*essence));
        view.SetText("Time", EssenceLifeText(essence->_limitTime - now));
    }
    // This goes by the list alone. UpdateInformation, which InitPopup calls afterwards, narrows
    // ChangeBtn to an essence of the player's own.
    Show("SupplierInfo/ChangeBtn", _list.Count() > 0);
    Show("SupplierInfo/MoveSupplier", _list.Count() > 0);
}

void PopupSupplierManage::UpdateInformation(std::int64_t idx) {
    // The old mark goes before `_curIdx` is overwritten, as the old row could not be found
    // afterwards. Selecting the same row again hides its mark and shows it anew below.
    if (const auto* row = _list.Find(_curIdx); row && *row) View(**row).Hide("Select");
    _curIdx = idx;
    const auto* row = _list.Find(idx);
    if (idx == 0 || !row || !*row) {
        _curIdx = 0;
        return;
    }
    View(**row).Show("Select");
    // The rows outlive the records, which an answer may drop meanwhile: a missing one would be read here and end the
    // selection in an error. It stays selected with the panel as it was, and its buttons say that it has changed.
    const auto essence = Inventory::Instance().GetEssence(idx);
    if (!essence) return;
    // An owner id of 0 means that nobody holds the essence. Its defence is filled in on the record
    // itself, so this has to come before the skill and the defenders are read from it.
    if (essence->_owner._userId == 0) ApplyDesignDefence(*essence);
    const EssenceOwner& owner = essence->_owner;
    Node& buff = Find("SupplierInfo/BuffGrid");
    buff.DestroyChildren();
    if (const auto skill = Tables().GetLevel1Skill(owner._defSkill)) ShowSkillCard(buff, skill, CardType::Skill_Normal);
    const bool isOwn = owner._userId == GameData::Instance()._userId;
    Show("SupplierInfo/ChangeBtn", isOwn);

    Node& grid = Find("SupplierInfo/DefencerGrid");
    grid.DestroyChildren();
    for (const EssenceDefencer& defender : owner._defencer) {
        Node& holder = grid.AddChild("Defender");
        Button* button = nullptr;
        // A grade makes a hero; a design without one a monster; no design an empty slot.
        if (defender._charGrade != 0 || defender._charId < 1) {
            Shared<Character> hero;
            if (defender._charId >= 1) {
                hero = defender.ToHero(EssenceDefencer::Titles::Left);
            }
            CharacterCard& card = ShowHeroCard(holder, hero, CardType::Character_Essence_Selected);
            // An empty slot has no hero to conceal, so a blind mark on it is ignored.
            card.Hidden(hero && defender._isBlind);
            button = card._btn.Get();
        } else {
            auto monster = Monster::Create(defender._charId);
            monster->_enchantLevel = defender._charEnchantLv;
            monster->_isCondition = true;
            MonsterCard& card = ShowMonsterCard(holder, monster, CardType::Monster_Essence_Selected);
            card.Hidden(defender._isBlind);
            button = card._btn.Get();
        }
        if (!button) continue;
        // Clearing drops whatever the card had put on its button, so that a press does nothing
        // unless the essence is the player's.
        button->onClick.Clear();
        // The defence of another's essence, or of one that nobody holds, is only looked at.
        if (isOwn) button->onClick.Add(this, [this](Button&) { PressDefender(); });
    }
    grid.Get<Grid>().Reposition();
}

// The owner is checked again at the press, because the essence may have changed hands since the
// panel was drawn. On failure the box is shown, its answer closes this popup, and the null result
// makes the callers stop.
Shared<Essence> PopupSupplierManage::OwnSelection() {
    auto essence = Inventory::Instance().GetEssence(_curIdx);
    if (essence && essence->_owner._userId == GameData::Instance()._userId) return essence;
    MsgBox::Tell(Texts::kEssenceChanged, WhileAlive([this] { OnUpdateEssence(); }));
    return nullptr;
}

void PopupSupplierManage::OnUpdateEssence() { Close(); }

void PopupSupplierManage::PressDefender() {
    if (_curIdx < 1) return;
    if (const auto essence = OwnSelection()) Popups().Show<PopupSupplierDefenseParty>().InitPopup(essence, false);
}

void PopupSupplierManage::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "MoveSupplier") {
        // Unlike the two changes of defence and buff, this needs no ownership: a selected essence
        // of another player can be opened too.
        if (_curIdx > 0) RequestEssencePopup(_curIdx, &button);
        return;
    }
    if (name == "ChangeBtn") {
        if (_curIdx < 1) return;
        if (const auto essence = OwnSelection()) Popups().Show<PopupSupplierBuff>().InitPopup(essence);
        return;
    }
    // Names that are not numbers are ignored here, so a button without a case above has no effect.
    if (const auto idx = TryParseLong(name)) UpdateInformation(*idx);
}
