/*
 * Shows the established unions as cards, the ones still to be established, and one union in
 * detail. The list popups share `UnionList`, and the flags given to `InitList` decide which parts
 * of the layout it touches. Cards carry their union's id as node name, which is how a press finds
 * its record and how a redraw finds the chosen card again. Investing and establishing only send a
 * request from here, and the answers call the update methods to redraw. Levels, costs and bonuses
 * are looked up in the design tables at each redraw, so the popups keep little besides the chosen
 * union.
 */
#include "features/union/union_popups.h"

#include "design/core/heroes/design_character.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/world/design_world_group.h"
#include "design/feature/world/design_world_type.h"
#include "design/table_manager.h"
#include "features/mail/popup_mail.h"
#include "features/union/union_endpoints.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupUnion_New);
REGISTER_POPUP(PopupUnion);
REGISTER_POPUP(PopupUnionMake);
// A script opens these without a mail entry, and names the union to show: `open UnionDetail 3`.
REGISTER_POPUP_WITH(PopupUnion_MailboxUnion,
                    [](PopupUnion_MailboxUnion& popup, const auto&) { popup.InitPopup(nullptr, nullptr); });
// The first word is the union's id. When no record is found for it, `InitPopup` gets null and
// closes the popup again.
REGISTER_POPUP_WITH(PopupUnionDetail, [](PopupUnionDetail& popup, const auto& words) {
    popup.InitPopup(UnionManager::Instance().GetUnion(ParseInt(words[0])));
});

namespace {

using FunctionType = UnionManager::FunctionType;

constexpr int kTextListTitle = 90201, kTextListDesc = 90202, kTextUnionCount = 90203, kTextMakeUnion = 90204;
constexpr int kTextNoUnion = 90205, kTextMakeTitle = 90207, kTextHeadName = 90208, kTextHeadCondition = 90209;
constexpr int kTextHeadCount = 90210, kTextNoMakeUnion = 90211, kTextInfo = 90212, kTextEstablish = 90213;
constexpr int kTextDetailTitle = 90301, kTextLevel = 90302, kTextBenefit = 90303, kTextDetailCost = 90304;
constexpr int kTextLevelUp = 90305, kTextRequirement = 90306, kTextMaxLevel = 90307;
constexpr float kToastSeconds = 1;

// A text id of 0 stands for no name and gives an empty string without a table lookup.
std::string NameText(int textId) { return textId ? Tables().String(textId) : std::string(); }

// Takes the result of a table lookup directly: a missing row gives an empty name instead of being
// dereferenced.
template <class Row>
std::string NameOf(const Shared<Row>& row) {
    return row ? NameText(row->_name) : std::string();
}

int LevelCount(const DesignUnionLevelData& design) { return design._InvestList.Count(); }

void ShowPurse(View view) {
    const GameData& account = GameData::Instance();
    view.SetText("Money/Count", Format("{0:N0}", account._gold()));
    // Both kinds of cash are shown as one figure. The first is widened to 64 bits so that the
    // addition is done in that width.
    view.SetText("Cash/Count", Format("{0:N0}", std::int64_t{account._cash()} + account._eventCash()));
}

}  // namespace

// ---- The lists of established unions.

bool UnionList::CanUpgrade(const DesignUnionLevelData& design, int level) {
    // The level is the one to be reached, so callers pass the held level plus one. A level without
    // a row cannot be bought.
    const auto invest = design._InvestList.Get(level);
    if (!invest) return false;
    const Inventory& inventory = Inventory::Instance();
    for (const auto& [itemId, count] : invest->_needItemList) {
        if (inventory.GetItemCount(itemId) < count) return false;
    }
    // Also reached when the level asks for no items at all, which counts as affordable.
    return true;
}

std::string UnionList::GetWorldTypeName(int groupId) { return NameOf(Tables().GetWorldType(groupId)); }

std::string UnionList::GetBenefitLine(const Shared<DesignUnionLevelData>& design, int level, bool isAllForms,
                                      bool isNext) {
    // The design is read without a check here, so callers must have made sure that the row exists.
    const Decimal value = UnionManager::GetFunctionValue(design, level, true);
    const std::string text = Tables().String(design->_description);
    const int condition = design->_functionCondition;
    const FunctionType type = design->_functionType;
    if (type == FunctionType::Monster_Grade_Catch) {
        // The value is divided by 100 for this kind, so 250 is shown as 2.5. On the current
        // level's line the second placeholder is filled with an empty string.
        return Format(text, value / 100, isNext ? GetWorldTypeName(condition) : std::string());
    }
    // This kind names its world type whatever the two flags say, which is why it returns before
    // they are looked at.
    if (type == FunctionType::Search_Time) return Format(text, value, GetWorldTypeName(condition));
    std::string about;
    if (isAllForms) {
        switch (type) {
        // The condition is an id whose table depends on the kind of bonus: another world, a
        // character, a world group or a facility. A new kind that names something needs its own
        // case, or its line shows no name.
        case FunctionType::TradeCenter_SaleGold:
        case FunctionType::GuardPost_ExploreProfit: about = NameOf(Tables().getOtherWorld(condition)); break;
        case FunctionType::Lord_Hp:
        case FunctionType::Lord_Attack:
        case FunctionType::Lord_AttackM:
        case FunctionType::Lord_Defense: about = NameOf(Tables().GetDesignCharacter(condition)); break;
        case FunctionType::Camp_Turn: about = NameOf(Tables().GetWorldGroup(condition)); break;
        case FunctionType::Facility_Gold: about = NameOf(Tables().GetFacility(condition)); break;
        default: break;
        }
    }
    // When nothing was looked up, `about` is empty and its placeholder simply vanishes from the
    // line.
    return Format(text, value, about);
}

/// Cards are named with their union's id.
int UnionIdOf(const std::string& name) { return TryParseInt(name).value_or(0); }

// The flags must match the nodes of the popup's layout, since texts are set only on the parts they
// announce. They are kept because every later redraw asks them again.
void UnionList::InitList(Parts parts) {
    _parts = parts;
    SetText("Title", Tables().String(kTextListTitle));
    SetText("TitleDesc", Tables().String(kTextListDesc));
    SetText("NoUnion/Desc", Tables().String(kTextNoUnion));
    if (parts.hasMake) SetText("MakeUnion/Label", Tables().String(kTextMakeUnion));
    if (parts.hasDetail) {
        SetText("AfterMake/LevelDesc/StaticLabel", Tables().String(kTextBenefit));
        SetText("AfterMake/LevelUp/Label", Tables().String(kTextLevelUp));
        SetText("AfterMake/MaxLevel/Center_Desc", Tables().String(kTextMaxLevel));
    }
    if (parts.hasCost) {
        SetText("AfterMake/ItemPosition/StaticLabel", Tables().String(kTextRequirement));
        // Lists without a cost part leave this handle empty, and the code that uses it in this
        // class tests for that.
        _checkConsume = Find<CheckConsumeUnionLevelUp>("AfterMake/ItemPosition/ConsumeCondition");
    }
    UpdateUnionList();
    UnionManager::Instance().UpdateState();
}

// Rebuilds every card from the manager's records. The choice survives because it is kept as a
// union id and not as a pointer to a card, which would be gone after the grid is emptied.
void UnionList::UpdateUnionList() {
    const UnionManager& unions = UnionManager::Instance();
    ShowPurse(*this);
    const auto established = unions.GetEstablishedUnionList();
    if (_parts.hasMake) Show("MakeUnion/New", !unions.GetCanEstablishUnionList().empty());
    SetText("UinonCountLabel", Format(Tables().String(kTextUnionCount), established.Count()));
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    Show("NoUnion", established.empty());
    if (_parts.hasDetail) Show("AfterMake", !established.empty());
    // The old cards are already destroyed here, so an empty list leaves only the notice and no
    // stale card.
    if (established.empty()) return;

    const auto layout = FindAsset<Layout>("Prefab/Object/Prefab_UnionSet");
    for (const auto& data : established) {
        const auto design = Tables().GetDesignUnion(data->_unionId);
        const auto levels = Tables().GetDesignUnionLevel(data->_unionId);
        // A union without its design rows is passed over and the others are still drawn, so the
        // grid can hold fewer cards than the count label says.
        if (!design || !levels || !layout) continue;
        Node& card = layout->Instantiate(&grid);
        // `GetSelectUnionCard` searches by this name and `SelectUnionCard` reads the id back from
        // it, so it must stay the plain number.
        card.SetName(std::to_string(data->_unionId));
        const View view(card);
        SetIcon(*design, card.Find<Sprite>("UnionMark"));
        card.Find<Sprite>("Tab").SetSprite(design->_folder2 + design->_atlas2, design->_image2);
        view.Show("Tab");
        view.SetText("Name", Tables().String(design->_name));
        view.SetText("LV", Format("{0}/{1}", data->_level, LevelCount(*levels)));
        // The last level is recognised by the missing next row: with rows 1 to 10, level 9 can
        // still rise and level 10 shows the mark.
        const bool isMax = !levels->_InvestList.Contains(data->_level + 1);
        view.Show("Max", isMax);
        view.Show("LevelUp", !isMax && CanUpgrade(*levels, data->_level + 1));
        view.Hide("Choose");
        // Passes on the button's node, so a press takes the same way as the choice made by code
        // further down.
        card.Get<Button>().onClick.Set(this, [this](Button& button) { SelectUnionCard(button.GetNode()); });
    }
    grid.Get<Grid>().Reposition();
    // The grid can be empty even with established unions, when all of them were passed over above;
    // taking the first card would then fail.
    if (!_parts.hasDetail || grid.ChildCount() == 0) return;
    Node* selected = GetSelectUnionCard();
    // Nothing chosen yet, or the chosen union has no card any more: the first card is chosen,
    // which also fills the detail.
    if (!selected) return SelectUnionCard(*grid.Children().front());
    if (const auto held = unions.GetUnion(_selectUnionId)) {
        // The new card was made with its mark hidden, so the choice has to be marked again after
        // each rebuild.
        View(*selected).Show("Choose");
        UpdateUnionDetail(*held);
    }
}

// Gives null while nothing is chosen, because the starting id of -1 belongs to no established
// union's card.
Node* UnionList::GetSelectUnionCard() const { return TryFind(Format("ScrollView/Grid/{0}", _selectUnionId)); }

void UnionList::UnSelectUnionCard() {
    if (Node* card = GetSelectUnionCard()) View(*card).Hide("Choose");
}

void UnionList::SelectUnionCard(Node& card) {
    const int unionId = UnionIdOf(card.Name());
    // Lists without a detail area keep no choice: the press goes to `OnCardPressed` and
    // `_selectUnionId` stays unchanged.
    if (!_parts.hasDetail) return OnCardPressed(unionId);
    // Must come before the id changes, as the old card is found through it. In the other order the
    // old card would keep its mark.
    UnSelectUnionCard();
    _selectUnionId = unionId;
    const auto held = UnionManager::Instance().GetUnion(unionId);
    if (!held) return;
    View(card).Show("Choose");
    UpdateUnionDetail(*held);
}

// Empty by default, since a list with a detail area never gets here. `PopupUnion` overrides it to
// open the detail popup.
void UnionList::OnCardPressed(int) {}

void UnionList::UpdateUnionDetail(const UnionDataParam& data) {
    const auto design = Tables().GetDesignUnion(data._unionId);
    const auto levels = Tables().GetDesignUnionLevel(data._unionId);
    if (!design || !levels) return;
    const View area(Find("AfterMake"));
    area.SetText("UnionInfo/Desc", Tables().String(design->_description));
    // The detail counts levels from zero: level 3 of 11 rows reads 2 and 10 here, while the card
    // shows 3/11.
    area.SetText("Level", Format(Tables().String(kTextLevel), data._level - 1, LevelCount(*levels) - 1));
    const bool hasNext = levels->_InvestList.Contains(data._level + 1);
    if (_parts.hasCost) area.Show("ItemPosition", hasNext);
    area.Show("LevelUp", hasNext);
    area.Show("LevelDesc", hasNext);
    area.Show("Level", hasNext);
    area.Show("MaxLevel", !hasNext);
    // At the last level there is no next line and no cost to work out, so only the final bonus is
    // written.
    if (!hasNext) {
        area.SetText("MaxLevel/Now", GetBenefitLine(levels, data._level, true, false));
        return;
    }
    area.SetText("LevelDesc/Now", GetBenefitLine(levels, data._level, true, false));
    area.SetText("LevelDesc/Next", GetBenefitLine(levels, data._level + 1, true, true));
    // The cost belongs to the next level, not the held one. The handle is empty in the mailbox
    // list, which has a detail but no cost part.
    if (_checkConsume) _checkConsume->init(levels, data._level + 1, this);
}

void UnionList::InvestSelected(Button& button) {
    // A list without a cost part also ends here, since it has nothing that could confirm the
    // payment.
    if (!_checkConsume || !_checkConsume->CanPay()) return ToastCenter(Texts::kCannotPay, kToastSeconds);
    if (UnionManager::Instance().GetUnion(_selectUnionId)) WWWUnionInvest::ReqInvest(_selectUnionId, &button);
}

void PopupUnion_New::InitPopup() { InitList({.hasMake = true, .hasDetail = true, .hasCost = true}); }

void PopupUnion_New::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() == "MakeUnion") return Popups().Show<PopupUnionMake>().InitPopup();
    if (button.Name() == "LevelUp") InvestSelected(button);
}

// Without the detail flag, a pressed card leads to `PopupUnionDetail` instead of filling an area
// of this popup.
void PopupUnion::InitPopup() { InitList({.hasMake = true}); }

void PopupUnion::OnCardPressed(int unionId) {
    if (const auto held = UnionManager::Instance().GetUnion(unionId)) Popups().Show<PopupUnionDetail>().InitPopup(held);
}

void PopupUnion::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() == "MakeUnion") Popups().Show<PopupUnionMake>().InitPopup();
}

// The mail entry and its button are only kept here, to be handed back to the mail popup with the
// chosen union. Both are null when a script opens the popup.
void PopupUnion_MailboxUnion::InitPopup(const Shared<Storage>& storage, Button* button) {
    _storage = storage;
    _btn = button;
    InitList({.hasDetail = true});
}

void PopupUnion_MailboxUnion::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    // The choice starts at -1 and may name no held union, so the press counts only when a record
    // is found.
    if (button.Name() != "LevelUp" || !UnionManager::Instance().GetUnion(_selectUnionId)) return;
    // Nothing is sent from here: the choice goes to the open mail popup. If that one is gone, this
    // popup just closes.
    if (auto* mail = Popups().GetPopupScript<PopupMail>())
        mail->checkRequestChoose(_storage, _selectUnionId, _btn.Get());
    Close();
}

// ---- The unions that can be established.

void PopupUnionMake::InitPopup() {
    // Has to be set before `UpdatePopup` runs, which empties and fills the grid through this
    // handle.
    _grid = Find("ScrollView/Grid");
    SetText("Title", Tables().String(kTextMakeTitle));
    SetText("NoMakeUnion/Desc", Tables().String(kTextNoMakeUnion));
    SetText("SubTitle/Name", Tables().String(kTextHeadName));
    SetText("SubTitle/Condition", Tables().String(kTextHeadCondition));
    SetText("SubTitle/Count", Tables().String(kTextHeadCount));
    UpdatePopup();
    // Cleared before the hook is called, so that the check behind it already finds the flag off.
    GameData::Instance()._isEstablishUnion = false;
    Hooks::View().CheckNewUnion();
}

void PopupUnionMake::UpdatePopup() {
    UnionManager& unions = UnionManager::Instance();
    ShowPurse(*this);
    _grid->DestroyChildren();
    const auto shown = unions.GetShownUnionList();
    Show("NoMakeUnion", shown.empty());
    if (shown.empty()) return;
    // `AddItem` asks the manager whether each union is new, so all cards must be built before that
    // list is cleared.
    for (const auto& data : shown) AddItem(*data);
    // Each "New" mark shows on one filling of the list only.
    unions.ClearNewUnionList();
    _grid->Get<Grid>().Reposition();
}

void PopupUnionMake::AddItem(const UnionDataParam& data) {
    const auto design = Tables().GetDesignUnion(data._unionId);
    const auto layout = FindAsset<Layout>("Prefab/Object/Prefab_UnionMakeSet");
    if (!design || !layout) return;
    Node& card = layout->Instantiate(_grid.Get());
    card.SetName(std::to_string(data._unionId));
    const View view(card);
    view.SetText("Info/Label", Tables().String(kTextInfo));
    view.SetText("MakeUnion/Label", Tables().String(kTextEstablish));
    view.SetText("NotOpen/Label", Tables().String(kTextEstablish));
    SetIcon(*design, card.Find<Sprite>("UnionIcon"));
    view.SetText("NameLabel", Tables().String(design->_name));
    view.SetText("ConditionLabel", UnionManager::GetConditionDescription(*design));
    view.SetValue("Progress", UnionManager::Instance().GetUnionProgress(data._unionId));
    view.SetText("ProgressLabel", UnionManager::GetProgressText(data));
    view.Show("New", static_cast<bool>(UnionManager::Instance().GetNewUnion(data._unionId)));
    card.Find<Button>("Info").onClick.Set(this, &PopupUnionMake::SelectDetailInfo);
    const bool canEstablish = UnionManager::CanEstablishUnion(UnionManager::Instance().GetUnion(data._unionId));
    Button& establish = card.Find<Button>("MakeUnion");
    establish.onClick.Clear();
    if (canEstablish) establish.onClick.Set(this, &PopupUnionMake::SelectEstablish);
    // A union that cannot be established yet keeps its button, without an action, under the closed one.
    view.Show("NotOpen", !canEstablish);
}

void PopupUnionMake::SelectDetailInfo(Button& button) {
    // The button is a direct child of its card, so the parent's name is the union's id. Moving the
    // button deeper in the layout would break this.
    const int unionId = UnionIdOf(button.GetNode().Parent()->Name());
    const auto held = UnionManager::Instance().GetUnion(unionId);
    if (!held) return Log::Normal("Not Found Union Class");
    Popups().Show<PopupUnionDetail>().InitPopup(held);
}

void PopupUnionMake::SelectEstablish(Button& button) {
    // `ReqEstablish` checks the condition again on the held record, so a card drawn from older
    // data cannot send a request too early.
    WWWUnionEstablish::ReqEstablish(UnionIdOf(button.GetNode().Parent()->Name()), nullptr);
}

void PopupUnionMake::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

// ---- One union.

void PopupUnionDetail::InitPopup(const Shared<UnionDataParam>& data) {
    // Closing here lets `UpdateUnionDetail` read the record without a check of its own.
    if (!data) return CloseNow();
    SetText("Title", Tables().String(kTextDetailTitle));
    SetText("AfterMake/LevelDesc/StaticLabel", Tables().String(kTextBenefit));
    SetText("AfterMake/ItemPosition/StaticLabel", Tables().String(kTextDetailCost));
    SetText("AfterMake/LevelUp/Label", Tables().String(kTextLevelUp));
    SetText("AfterMake/MaxLevel/Center_Desc", Tables().String(kTextMaxLevel));
    SetText("BeforeMake/Condition/StaticLabel", Tables().String(kTextRequirement));
    SetText("BeforeMake/Benefit/StaticLabel", Tables().String(kTextBenefit));
    _checkConsume = Find<CheckConsumeUnionLevelUp>("AfterMake/ItemPosition/ConsumeCondition");
    UpdateUnionDetail(data);
}

// Also called with the held record after an investment is answered, so it must redraw everything
// that depends on the level. The record must not be null.
void PopupUnionDetail::UpdateUnionDetail(const Shared<UnionDataParam>& data) {
    _union = data;
    const auto design = Tables().GetDesignUnion(data->_unionId);
    const auto levels = Tables().GetDesignUnionLevel(data->_unionId);
    if (!design || !levels) return;
    SetIcon(*design, Find<Sprite>("UnionInfo/UnionIcon"));
    SetText("UnionInfo/Name", Tables().String(design->_name));
    SetText("UnionInfo/Desc", Tables().String(design->_description));
    Show("BeforeMake", !data->_isEstablished);
    Show("AfterMake", data->_isEstablished);
    if (!data->_isEstablished) {
        SetText("BeforeMake/Condition/ConditionLabel", UnionManager::GetConditionDescription(*design));
        // Before establishment the line names what the bonus applies to for all kinds that have a
        // name. The lines below pass false and name it for fewer kinds.
        SetText("BeforeMake/Benefit/BenefitLabel", UnionList::GetBenefitLine(levels, data->_level, true, false));
        return;
    }
    const View area(Find("AfterMake"));
    // Shown from zero, as in the lists: the first level reads 0, and the total is one less than
    // the number of rows.
    area.SetText("Level", Format(Tables().String(kTextLevel), data->_level - 1, LevelCount(*levels) - 1));
    const bool hasNext = levels->_InvestList.Contains(data->_level + 1);
    area.Show("ItemPosition", hasNext);
    area.Show("LevelUp", hasNext);
    area.Show("LevelDesc", hasNext);
    area.Show("MaxLevel", !hasNext);
    if (!hasNext) {
        area.SetText("MaxLevel/Now", UnionList::GetBenefitLine(levels, data->_level, false, false));
        return;
    }
    area.SetText("LevelDesc/Now", UnionList::GetBenefitLine(levels, data->_level, false, false));
    area.SetText("LevelDesc/Next", UnionList::GetBenefitLine(levels, data->_level + 1, false, true));
    _checkConsume->init(levels, data->_level + 1, this);
}

void PopupUnionDetail::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "LevelUp") return;
    if (!_checkConsume->CanPay()) return ToastCenter(Texts::kCannotPay, kToastSeconds);
    // Invests in the union shown last, whose id comes from the kept record and not from the
    // button.
    if (_union) WWWUnionInvest::ReqInvest(_union->_unionId, &button);
}
