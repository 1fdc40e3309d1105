/*
 * Draws and drives the popups of a producing sanctum, on one of the player's areas or on a tile of
 * the other world, and holds the base that the invitation sanctum's popup builds on. An answer
 * enters through InitPopup, which stores the sanctum's index first because Held() finds the record
 * by it, then the participant details, and then refreshes. Each refresh takes the record from the
 * inventory again and redraws the heading and the places. Presses reach Message by the button's
 * name; the base checks whether the action is allowed and leaves requests, texts and further
 * popups to the virtual methods.
 */
#include "features/essence/popup_event_sanctum.h"

#include "app/scene_director.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/feature/essence/design_new_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/new_essence_endpoints.h"
#include "features/essence/popup_sanctum_pickers.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/essence/sanctum_shares.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/invite_essence_user_data.h"
#include "state/records/other_world.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextAskCloseOwn = 106509;
constexpr int kTextAskCloseOtherWorld = 106506;
constexpr int kTextOtherWorldTitle = 106401;

// The first balance is widened before the addition, so the sum is made in 64 bits: 2,000,000,000
// and 500,000,000 give 2,500,000,000, more than a 32-bit int can hold.
std::int64_t CashAndEventCash() {
    const GameData& account = GameData::Instance();
    return static_cast<std::int64_t>(account._cash()) + account._eventCash();
}

// An entry counts as a taken place only with a positive user id, so entries with the ids 12, 0 and
// 45 make 2.
int Taken(const NewEssenceData& sanctum) {
    return sanctum._userList.CountIf([](const auto& user) { return user->_userId > 0; });
}

/// Someone met in a sanctum: the player's own name, or the one that the cache holds.
std::optional<std::string> NameOf(int userId) {
    const GameData& account = GameData::Instance();
    if (userId == account._userId) return account._userName;
    std::string name;
    if (account._inviteEssenceUserData->FindUserName(userId, name)) return name;
    // No name is told apart from an empty one: DrawPlaces then leaves the name label hidden.
    return std::nullopt;
}

}  // namespace

// ---- What both popups share.

void SanctumPopupBase::UpdateSanctumInfo(const List<Shared<NewEssenceUserDetail>>& details) {
    // The details are stored before the redraw, which reads them for the heroes and, in the home
    // world's sanctum, for the step and the shares.
    _newEssenceDetailList = details;
    UpdateSanctumInfo();
}

// Without a record the lock is hidden as well.
void SanctumPopupBase::UpdateLockReqForm() { Show("Block", _newEssenceData && !_newEssenceData->_isClosed); }

Shared<NewEssenceUser> SanctumPopupBase::Player() const {
    return _newEssenceData ? _newEssenceData->GetEventEssenceUser(GameData::Instance()._userId) : nullptr;
}

// Needs a record; the refreshes get here only after finding its design row. The tool tip is looked
// up on the popup's own node, so InitPopup has to add it before the first refresh, and a null one
// is passed on when there is none.
void SanctumPopupBase::ShowMaterial(bool hasToolTip) {
    auto item = DisplayItem(_newEssenceData->_materialItemType, _newEssenceData->_materialItemValue);
    if (item) item->_isCondition = true;
    auto* toolTip = hasToolTip ? GetNode().TryGet<ItemCardDropToolTip>() : nullptr;
    ShowItemCard(Find("Info/Resource/Material"), item, CardType::Item_Normal, toolTip);
}

// The step is in minutes and counts from the last production. With a step of 60 and a production
// 45 minutes ago, the next is 15 minutes away and the bar stands at 0.75.
void SanctumPopupBase::DrawHeading(const SanctumData& design, int makeCount, int step, std::int64_t amount) {
    const NewEssenceData& sanctum = *_newEssenceData;
    SetText("Info/Count", Format(Tables().String(Texts::kProductionsLeft), makeCount - sanctum._makeCount, makeCount));
    const DateTime now = Util::GetCurrentTime();
    const DateTime next = sanctum._lastProduceTime().AddMinutes(step);
    const int minutes = ToInt32((next - now).TotalMinutes());
    // An overdue production gives negative minutes, which are shown as 0.
    SetText("Info/Time", Format(Tables().String(Texts::kNextProduction), std::max(minutes, 0)));
    SetText("Info/Amount", Format(Tables().String(Texts::kHeroYield), amount));
    const float elapsed = static_cast<float>((now - sanctum._lastProduceTime()).TotalMinutes());
    // A step of zero or less would have the bar divide by it, so the bar is shown full instead.
    SetValue("Info/Progress", step > 0 ? elapsed / static_cast<float>(step) : 1.0f);
    (void)design;
}

// Groups are named by their number of places and the places in them count from 1, while details,
// shares and the player's slot count from 0. A sanctum of 3 places shows the group "3", and the
// detail at index 0 fills "Place1".
void SanctumPopupBase::DrawPlaces(int places, const std::optional<OrderedMap<int, std::int64_t>>& shares,
                                  Undetailed undetailed, PlaceLabel label, OwnCard ownCard) {
    const bool showsShares = label == PlaceLabel::Share;
    Node& groups = Find("Places");
    for (Node* group : groups.Children()) group->SetActive(group->Name() == Format("{0}", places));
    Node* group = groups.TryFind(Format("{0}", places));
    if (!group) return Log::Error(Format("A sanctum of {0} places has no group for them", places));
    const auto player = Player();
    // The slot -1 equals no index, so without an entry of the player's no place is treated as
    // their own.
    const int playerSlot = player ? player->_slot : -1;
    for (int i = 0; i < places; ++i) {
        const View place = group->Find(Format("Place{0}", i + 1));
        const auto detail = _newEssenceDetailList.Get(i);
        // This has to come before the labels are hidden and the card is emptied, or the place
        // would not keep what it showed.
        if (undetailed == Undetailed::Untouched && !detail) continue;
        for (const char* label : {"NotJoin", "NotFound", "Name", "Block"}) place.Hide(label);
        Node& card = place.GetNode().Find("Card");
        // The old card goes on each path below, so a hero who has left does not stay on view and a
        // new card does not pile up on the old one.
        card.DestroyChildren();
        if (undetailed == Undetailed::Blank && !detail) {
            // The share is not among the labels hidden above, so a blank place hides it here.
            place.Hide("Share");
            continue;
        }
        // A character whose design id is 0 counts as no hero, and the place falls through to the
        // states below.
        const Shared<Character> hero =
            detail && detail->_character && detail->_character->_designId != 0 ? detail->_character : nullptr;
        const int userId = detail ? detail->_userId : 0;
        // The player's own place takes this branch even without a hero: its empty card is what
        // they press to choose one. It is marked as selected only once a hero is there.
        if (i == playerSlot || hero) {
            CharacterCard& shown = ShowHeroCard(card, hero, CardType::Character_Sacntum_Selected);
            shown.Select(i == playerSlot && hero != nullptr);
            const auto openPicker = [this](Button&) { OpenPicker(); };
            if (i == playerSlot && shown._btn && ownCard == OwnCard::Director)
                SceneDirector::BuildButtonMessage(shown._btn->GetNode(), this, openPicker);
            else if (i == playerSlot && shown._btn)
                shown._btn->onClick.Set(this, openPicker);
        } else if (userId > 0) {
            // Someone holds the place but has brought no hero. A place with the user id 0 goes on
            // to the next two cases: blocked in a closed sanctum, otherwise not found.
            place.Show("NotJoin");
        } else if (_newEssenceData->_isClosed) {
            place.Show("Block");
        } else {
            place.Show("NotFound");
        }
        // The name is looked up only for a positive user id, so a free place does not ask the
        // cache.
        if (const auto name = label == PlaceLabel::Name && userId > 0 ? NameOf(userId) : std::nullopt) {
            place.SetText("Name", *name);
            place.Show("Name");
        }
        place.Show("Share", showsShares);
        // A place that the shares leave out, or a sanctum drawn without shares, counts as 0.
        const std::int64_t share = shares ? shares->Get(i, 0) : 0;
        place.SetText("Share/Amount", Format("{0:N0}", share));
    }
}

// The join popup opens only while some production is neither made nor already the player's. Of 10
// productions with 4 made, a player with 5 remaining leaves 1 and may join; with 6 remaining
// nothing is left and the toast says so.
void SanctumPopupBase::RequestAttend() {
    const auto player = Player();
    if (!player) return;
    // The hero comes first: an index of 0 means that none has been placed, and there is nothing to
    // book productions for.
    if (player->_charIdx == 0) return ToastTop(Texts::kPlaceAHeroFirst);
    const SanctumData* design = Design();
    if (design && design->_makeCount - _newEssenceData->_makeCount - player->_remainCount > 0) return OpenJoin();
    ToastTop(Texts::kProductionsBooked);
}

void SanctumPopupBase::AskLock() {
    const SanctumData* design = Design();
    if (!design || !_newEssenceData) return;
    auto& confirmation = Popups().Show<PopupBuySell>().InitPopup(static_cast<PopupBuySell::eType>(LockPriceType()),
                                                                 design->_blockade, CurrencyId::kEventCash);
    // The answer comes later and uses this popup's members, so WhileAlive ties the callback to the
    // popup's life.
    confirmation._callBackScript =
        WhileAlive([this](Button& button, PopupBuySell& popup) { LockCallBack(button, popup); });
}

// The confirmation's answer. The balance, the free places and the closed state are tested here and
// not when the question is put, since the record may be refreshed while the question stands.
void SanctumPopupBase::LockCallBack(Button& button, PopupBuySell& confirmation) {
    if (button.Name() != "Ok") return;
    // Both balances count together, and a sum equal to the price is enough.
    if (CashAndEventCash() < confirmation.getPrice()) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    const SanctumData* design = Design();
    if (!design || !_newEssenceData) return;
    // Full places are reported before a closed lock, so a sanctum that is both shows the toast
    // about its places.
    if (Taken(*_newEssenceData) >= design->_maxCurrentShare) return ToastTop(Texts::kPlacesTaken);
    if (_newEssenceData->_isClosed) return ToastTop(LockClosedText());
    SendLock(button);
}

void SanctumPopupBase::Message(Button& button) {
    const std::string& name = button.Name();
    // Handled before the record is tested, so the popup can be closed even when the sanctum is no
    // longer held.
    if (name == "Close") return Close();
    if (!_newEssenceData) return;
    if (name == "JoinBtn") return RequestAttend();
    if (name == "Block") return AskLock();
    if (name == "Cancel") {
        // The question's "Yes" is the button that the closing request holds.
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, CloseQuestion(),
                                WhileAlive([this](Node& box, Button& answer) {
                                    // The record is tested again because a refresh during the
                                    // question may have replaced it with null.
                                    if (answer.Name() == "Yes" && _newEssenceData) SendClose(answer);
                                    // Any answer closes the box, and only after SendClose, which
                                    // is handed a button of this very box.
                                    MsgBox::Instance().Close(box);
                                }));
    }
}

// ---- The home world's sanctum.

REGISTER_POPUP_WITH(PopupEventSanctum, kAskForSanctumOnArea);

void PopupEventSanctum::InitPopup(const GetEventEssenceDetailParamOutput& answer) {
    _sanctumIdx = answer._eventEssenceIdx;
    _newEssenceData = Held();
    if (!_newEssenceData) return;
    // Added before the refresh below, because ShowMaterial looks for this tool tip on the node.
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    GameData::Instance().ClearDesignPeriodEvent();
    const auto design = Tables().getEventEssenceProduction(_newEssenceData->_essenceId);
    if (!design) return;
    SetIcon(*design, Find<Sprite>("SanctumCard/Image"));
    SetSprite("SanctumCard/JobIcon", _newEssenceData->GetJobIcon());
    SetText("SanctumCard/Name", Tables().String(design->_name));
    FillText("SanctumCard/Level", design->_level);
    // Stored before the refresh, which works out steps, amount and shares from these entries.
    _newEssenceDetailList = answer._userList;
    UpdateSanctumInfo();
    UpdateLockReqForm();
    // Zero stands for no scenario.
    if (design->_scenario > 0) Scenario::CheckScenario(design->_scenario, _newEssenceData->_essenceId);
}

void PopupEventSanctum::UpdateSanctumInfo() {
    // A sanctum no longer held is not drawn from what the popup kept of it; the invitation sanctum keeps it.
    _newEssenceData = Held();
    const auto design = _newEssenceData ? Tables().getEventEssenceProduction(_newEssenceData->_essenceId) : nullptr;
    if (!design) return;
    ShowMaterial(true);
    // The step comes from the participants' booked heroes and from how many productions are made,
    // so it is worked out anew at each refresh.
    const SanctumSteps steps = AdjustedSanctumSteps(*_newEssenceData, _newEssenceDetailList, StepHeroes::Booked);
    // The design's amount stands unless the player's own entry has a booked hero with its
    // character data; then that hero's skills are applied to it.
    int amount = design->_makeItemValue;
    const int playerId = GameData::Instance()._userId;
    if (const auto own = _newEssenceDetailList.Find([&](const auto& e) { return e && e->_userId == playerId; });
        own && own->_charIdx > 0 && own->_character) {
        amount = SanctumShares::AddSkills(
            amount, design->_makeItemValue,
            Character::GetSkill(own->_character, SkillKind::add_eventessence_production_condition));
    }
    DrawHeading(*design, design->_makeCount, steps.For(_newEssenceData->_makeCount), amount);
    DrawPlaces(design->_maxCurrentShare, SanctumShares::EventShares(*_newEssenceData, *design, _newEssenceDetailList),
               Undetailed::Free, PlaceLabel::Share, OwnCard::Director);
}

Shared<NewEssenceData> PopupEventSanctum::Held() const { return Inventory::Instance().GetEventEssence(_sanctumIdx); }

// The raw pointer does not keep the row alive, so callers use it within one call and do not store
// it. It is null without a record or without a row for its essence.
const SanctumData* PopupEventSanctum::Design() const {
    return _newEssenceData ? Tables().getEventEssenceProduction(_newEssenceData->_essenceId).Get() : nullptr;
}

void PopupEventSanctum::OpenPicker() {
    Popups().Show<PopupEventSanctumCharacter>().InitPopupWithEventEssence(_sanctumIdx);
}

// Reads the index from the record without a test: RequestAttend comes here only after finding the
// player's entry, which needs a record.
void PopupEventSanctum::OpenJoin() {
    Popups().Show<PopupEventSanctumJoin>().InitPopupWithEventEssence(_newEssenceData->_idx);
}

// LockCallBack has tested the record just before this call.
void PopupEventSanctum::SendLock(Button& button) {
    SendRequest<WWWLockEventEssence>([&](auto& input) { input._eventEssenceIdx = _newEssenceData->_idx; }, &button);
}

void PopupEventSanctum::SendClose(Button& button) { LeaveEventEssence(*_newEssenceData, &button); }

int PopupEventSanctum::LockPriceType() const { return ToInt(PopupBuySell::eType::Lock_EventEssence); }
int PopupEventSanctum::LockClosedText() const { return Texts::kEventLockClosed; }
int PopupEventSanctum::CloseQuestion() const { return kTextAskCloseOwn; }

// ---- The other world's sanctum.

// For scripts, as a press on the sanctum of the tile whose id is the first word does: its detail is asked for.
REGISTER_POPUP_WITH(PopupSanctum, [](PopupSanctum&, const auto& words) {
    // Without words the id is 0. A tile that is not found, or whose sanctum index is not positive,
    // sends no request.
    const auto tile = Inventory::Instance().GetOtherWorldTile(ParseInt(words.Get(0, "0")));
    if (tile && tile->_newEssenceIdx > 0) RequestNewEssenceDetail(*tile, nullptr);
});

void PopupSanctum::InitPopup(const GetNewEssenceDetailParamOutput& answer) {
    GameData::Instance().ClearDesignPeriodEvent();
    _sanctumIdx = answer._newEssenceIdx;
    _newEssenceData = Held();
    if (!_newEssenceData) return;
    // The title is optional in the layout, so a missing label is passed over.
    if (Label* title = TryFind<Label>("Title")) title->SetText(Tables().String(kTextOtherWorldTitle));
    const auto design = Tables().getNewEssenceProduction(_newEssenceData->_essenceId);
    if (!design) return;
    // The picture keeps its last pose when the clip ends.
    Find("SanctumCard/Image").Add<AnimationSequence>().PlaySequence(design->_animation, [](Node&) {});
    SetSprite("SanctumCard/JobIcon", _newEssenceData->GetJobIcon());
    SetText("SanctumCard/Name", Tables().String(design->_name));
    FillText("SanctumCard/Level", design->_level);
    _newEssenceDetailList = answer._userList;
    UpdateSanctumInfo();
    UpdateLockReqForm();
    GameData& account = GameData::Instance();
    // Reached only when the record and its design row were both found. The change is saved at
    // once, so that it does not depend on a later save.
    account.DisableSanctumNew(_sanctumIdx);
    account.SaveNewObjectData();
    Tutorial::CheckTutorial(TutorialGroup::FirstSanctum);
}

void PopupSanctum::UpdateSanctumInfo() {
    _newEssenceData = Held();
    const auto design = _newEssenceData ? Tables().getNewEssenceProduction(_newEssenceData->_essenceId) : nullptr;
    if (!design) return;
    ShowMaterial(false);
    // The first production has a step of its own. With a first time of 120 and a later time of 60,
    // a sanctum that has made nothing counts 120 minutes, and 60 from then on.
    const int step = _newEssenceData->_makeCount == 0 ? design->_makeFirstTime : design->_makeTime;
    DrawHeading(*design, design->_makeCount, step, design->_makeItemValue);
    const int places = design->_maxCurrentShare;
    if (Player()) {
        // Places without details keep their look, while the others are redrawn with the shares of
        // the record.
        DrawPlaces(places, SanctumShares::OtherWorldShares(*_newEssenceData, *design), Undetailed::Untouched,
                   PlaceLabel::Share, OwnCard::Director);
    } else {
        // Someone without a place sees no one's place or share: the groups below stay hidden, and the sanctum's own
        // group keeps what it showed.
        for (Node* group : Find("Places").Children()) {
            // For a sanctum of 3 places the groups "1" and "2" are hidden and "3" is left alone. A
            // child whose name is not a number is skipped.
            if (const auto count = TryParseInt(group->Name()); count && *count < places) group->SetActive(false);
        }
    }
}

Shared<NewEssenceData> PopupSanctum::Held() const { return Inventory::Instance().GetNewEssence(_sanctumIdx); }

const SanctumData* PopupSanctum::Design() const {
    return _newEssenceData ? Tables().getNewEssenceProduction(_newEssenceData->_essenceId).Get() : nullptr;
}

void PopupSanctum::OpenPicker() { Popups().Show<PopupSacntumCharacter>().InitPopupWithSanctum(_sanctumIdx); }

void PopupSanctum::OpenJoin() { Popups().Show<PopupSanctumJoin>().InitPopupWithNewEssence(_newEssenceData->_idx); }

// As in the home world, the record was tested by LockCallBack; only the request and its index
// field differ.
void PopupSanctum::SendLock(Button& button) {
    SendRequest<WWWLockNewEssence>([&](auto& input) { input._newEssenceIdx = _newEssenceData->_idx; }, &button);
}

void PopupSanctum::SendClose(Button& button) { CloseNewEssence(*_newEssenceData, &button); }

int PopupSanctum::LockPriceType() const { return ToInt(PopupBuySell::eType::Lock_NewEssence); }
int PopupSanctum::LockClosedText() const { return Texts::kOtherWorldLockClosed; }
int PopupSanctum::CloseQuestion() const { return kTextAskCloseOtherWorld; }
