/*
 * Runs the popups of an invitation sanctum: the one before it is occupied, the one shared by its
 * participants afterwards, and the list of invitations received. They read records and requests
 * from the inventory and the account, and SanctumLeaveTime tells when a player's time in a sanctum
 * is over. The occupied popup tests that time before it passes most presses on to its base, while
 * the popup before the occupation tests the record's own limit. The list works out its slots anew
 * for each draw and each press, so both must use the same time. The SanctumInvitation functions at
 * the end find the open popup for outside callers and act on it.
 */
#include "features/essence/popup_invite_sanctum.h"

#include "battle/flow/popup_battle.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/table_manager.h"
#include "features/essence/popup_sanctum_pickers.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/essence/sanctum_invitation.h"
#include "features/essence/sanctum_shares.h"
#include "features/friends/popup_friends.h"
#include "features/tutorial/scenario.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextAskLeave = 106515;
constexpr int kTextInvitedBy = 110025;
constexpr int kTextFreeAgainIn = 110024;
constexpr int kTextAskReject = 53786;
constexpr std::string_view kJoinTimePattern = "yyyy-MM-dd HH:mm:ss";

int OwnUserId() { return GameData::Instance()._userId; }

// Walks up through the parents until there are none. The root itself counts as below, so a button
// that is the root node is found too.
bool IsBelow(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

// A sanctum found among the account's invitation data is one the player was asked into, and the
// popups do not offer "Invite" for it.
bool IsInvited(std::int64_t sanctumIdx) {
    return GameData::Instance().FindEventEssenceInviteRequestData(sanctumIdx) != nullptr;
}

// Entries without a positive user id are free places: the ids 7, 0 and 9 make 2 places taken,
// which leaves one free in a sanctum of 3.
int PlacesTaken(const NewEssenceData& sanctum) {
    return sanctum._userList.CountIf([](const auto& user) { return user->_userId > 0; });
}

// Used by both popups and by the list. The job icon comes from the record, the rest from the
// design row.
void ShowCard(View card, const DesignEventEssenceInviteData& design, const NewEssenceData& sanctum) {
    SetIcon(design, card.GetNode().Find<Sprite>("Image"));
    card.SetSprite("JobIcon", sanctum.GetJobIcon());
    card.SetText("Name", Tables().String(design._name));
    card.FillText("Level", design._level);
}

/// The material and the product of an invitation sanctum, as the sanctum itself names them, with the tool tip of
/// where they are found. The occupied sanctum draws its material as the common item that joining spends; before the
/// occupation both are shown alike, as what the sanctum is about.
void ShowResources(PopupBase& popup, const NewEssenceData& sanctum, CardType materialCard) {
    auto* toolTip = popup.GetNode().TryGet<ItemCardDropToolTip>();
    auto material = DisplayItem(sanctum._materialItemType, sanctum._materialItemValue);
    auto product = DisplayItem(sanctum._makeItemType, sanctum._makeItemValue);
    // The loop walks copies of the pointers, yet the flag lands on the items themselves, and it
    // has to be set before the cards are drawn from them.
    for (const auto& item : {material, product}) {
        if (item) item->_isCondition = true;
    }
    ShowItemCard(popup.Find("Info/Resource/Material"), material, materialCard, toolTip);
    ShowItemCard(popup.Find("Info/Product/Card"), product, CardType::Item_Invite_Sanctum, toolTip);
}

/// Invitations go out only while a place is free; the friends popup sends them.
void OpenInvitations(const NewEssenceData& sanctum, const SanctumData& design) {
    if (PlacesTaken(sanctum) >= design._maxCurrentShare) return ToastTop(Texts::kSanctumFull);
    Popups().Show<PopupFriends>().InitPopup(PopupFriends::Tab::TabJoinEventEssence);
}

}  // namespace

// The leave time is the join time plus the ban time: joined at 12:00:00 with 3600 seconds gives
// 13:00:00. A user without a join time gets an empty result under both rules.
SanctumLeaveTime SanctumLeaveTime::Of(const NewEssenceData& sanctum, int userId, int banSeconds, Rule rule) {
    const auto join = sanctum.GetJoinTime(userId);
    if (!join) return {};
    // The list reads the join time as the server writes it, and text that is none fails as that reading does.
    if (rule == Rule::InList)
        return {DateTime::ParseExact(join->_strJoinTime, kJoinTimePattern).AddSeconds(banSeconds)};
    // Here nobody has to leave while the sanctum is still only invited to, or when no ban time is
    // set. The list's rule has returned above and knows neither exception: with 0 seconds its
    // leave time is the join time itself.
    if (sanctum._essenceState == NewEssenceData::kStateInvited || banSeconds <= 0) return {};
    // The sanctum reads it without failing: a join time that does not read leaves nothing to count from.
    DateTime joined;
    if (!Util::StringToDateTime(join->_strJoinTime, joined, kJoinTimePattern)) return {};
    return {joined.AddSeconds(banSeconds)};
}

// ---- The occupied invitation sanctum.

REGISTER_POPUP_WITH(PopupInviteSanctum, kAskForSanctumOnArea);

void PopupInviteSanctum::InitPopup(const GetEventEssenceDetailParamOutput& answer) {
    _sanctumIdx = answer._eventEssenceIdx;
    _newEssenceData = Held();
    if (!_newEssenceData) return;
    // Added before the refresh, since ShowResources looks for it on the popup's node.
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    GameData::Instance().ClearDesignPeriodEvent();
    const auto design = Tables().getEventEssenceInvite(_newEssenceData->_essenceId);
    if (!design) return;
    ShowCard(Find("SanctumCard"), *design, *_newEssenceData);
    // The refresh below decides this again and then also asks for an entry of the player's own.
    Show("Invite", !IsInvited(_sanctumIdx));
    _newEssenceDetailList = answer._userList;
    UpdateSanctumInfo();
    UpdateLockReqForm();
    if (design->_scenarioAfterBattle > 0)
        Scenario::CheckScenario(design->_scenarioAfterBattle, _newEssenceData->_essenceId);
    // Read only now: the first refresh's leave check has no ban time yet, and the per-frame check begins with it.
    _eventEssenceInviteBanTime = Tables().GameConfigInt("eventEssenceInviteBanTime");
    _leaveTime = SanctumLeaveTime::Of(*_newEssenceData, OwnUserId(), _eventEssenceInviteBanTime,
                                      SanctumLeaveTime::Rule::InSanctum);
    // Set last, so the per-frame check stays off until the leave time is known, and stays off when
    // one of the returns above ends the opening early.
    _isInit = true;
}

void PopupInviteSanctum::UpdateSanctumInfo() {
    // A lookup that finds nothing leaves the last record in place, so the popup goes on drawing
    // it, and leaving still has a record to name. The producing sanctums' popups drop theirs
    // instead.
    if (const auto held = Held()) _newEssenceData = held;
    const auto design = _newEssenceData ? Tables().getEventEssenceInvite(_newEssenceData->_essenceId) : nullptr;
    if (!design) return;
    ShowResources(*this, *_newEssenceData, CardType::Item_Normal);
    const SanctumSteps steps = AdjustedSanctumSteps(*_newEssenceData, _newEssenceDetailList, StepHeroes::Booked);
    const auto player = Player();
    // Worked out at each refresh, as the record that an answer brought may hold another join time
    // or state.
    _leaveTime = SanctumLeaveTime::Of(*_newEssenceData, OwnUserId(), _eventEssenceInviteBanTime,
                                      SanctumLeaveTime::Rule::InSanctum);
    // The result is not needed here: when the time is over the message is put up, and the drawing
    // goes on beneath it.
    CheckBanTime();
    // The yield stays 0 until the player has placed a hero.
    std::int64_t gain = 0;
    if (player && player->_charIdx > 0) {
        const auto hero = Inventory::Instance().GetCharacterData(player->_charIdx);
        // A booked hero that the inventory does not hold counts with a stat of 0, and the amount
        // is then worked out with a null hero.
        const int stat = hero ? SanctumShares::StatOf(*hero, _newEssenceData->_needStatType, true) : 0;
        gain = SanctumShares::InviteAmount(*_newEssenceData, *design, hero, stat);
    }
    Show("Invite", player && !IsInvited(_sanctumIdx));
    Show("Cancel", player != nullptr);
    Show("JoinBtn", player != nullptr);
    DrawHeading(*design, design->_makeCount, steps.For(_newEssenceData->_makeCount), gain);
    SetText("Info/Amount", Format(Tables().String(Texts::kHeroYield), gain));
    // This sanctum passes no shares and labels its places with names. Places beyond the
    // participant details are blanked.
    DrawPlaces(design->_maxCurrentShare, std::nullopt, Undetailed::Blank, PlaceLabel::Name, OwnCard::OwnHandler);
    (void)Texts::kProductionsLeft;
    (void)Texts::kNextProduction;
}

// True when the player's time is over, which tells Message to drop the press. It is asked each
// frame and at most presses, so _isBan makes sure that the message is put up once; later calls
// answer true straight away.
bool PopupInviteSanctum::CheckBanTime() {
    if (_isBan) return true;
    if (!_newEssenceData || !_leaveTime.IsDue(Util::GetCurrentTime())) return false;
    _isBan = true;
    // The sanctum is left when the message calls back, not at the moment the time runs out.
    MsgBox::Tell(Texts::kSanctumTimeOver, WhileAlive([this] { AutoBanSanctum(); }));
    return true;
}

void PopupInviteSanctum::OnUpdate() {
    if (_isInit && !_isBan) CheckBanTime();
}

void PopupInviteSanctum::AutoBanSanctum() {
    // No press stands behind this request, so there is no button to hold.
    if (_newEssenceData) LeaveEventEssence(*_newEssenceData, nullptr);
}

void PopupInviteSanctum::Message(Button& button) {
    const std::string& name = button.Name();
    // Closing and leaving skip the time test, so the player can still get out when the time is
    // over. The test below stops the other buttons.
    if (name == "Close" || name == "Cancel") return SanctumPopupBase::Message(button);
    if (!_newEssenceData || CheckBanTime()) return;
    if (name == "Invite") {
        if (const SanctumData* design = Design()) OpenInvitations(*_newEssenceData, *design);
        return;
    }
    // Joining and the lock are left to the base, now that the time has been tested.
    SanctumPopupBase::Message(button);
}

Shared<NewEssenceData> PopupInviteSanctum::Held() const { return Inventory::Instance().GetEventEssence(_sanctumIdx); }

const SanctumData* PopupInviteSanctum::Design() const {
    return _newEssenceData ? Tables().getEventEssenceInvite(_newEssenceData->_essenceId).Get() : nullptr;
}

void PopupInviteSanctum::OpenPicker() {
    Popups().Show<PopupEventSanctumCharacter>().InitPopupWithEventEssence(_sanctumIdx);
}

void PopupInviteSanctum::OpenJoin() {
    Popups().Show<PopupEventSanctumJoin>().InitPopupWithEventEssence(_newEssenceData->_idx);
}

void PopupInviteSanctum::SendLock(Button& button) {
    SendRequest<WWWLockEventEssence>([&](auto& input) { input._eventEssenceIdx = _newEssenceData->_idx; }, &button);
}

void PopupInviteSanctum::SendClose(Button& button) { LeaveEventEssence(*_newEssenceData, &button); }

int PopupInviteSanctum::LockPriceType() const { return ToInt(PopupBuySell::eType::Lock_EventEssence); }
int PopupInviteSanctum::LockClosedText() const { return Texts::kEventLockClosed; }
int PopupInviteSanctum::CloseQuestion() const { return kTextAskLeave; }

// ---- The invitation sanctum before it is taken.

REGISTER_POPUP_WITH(PopupInviteSanctumOccupy, kAskForSanctumOnArea);

// Opens from an index alone: before the occupation there are no participant details to show, only
// the card, the resources and the defending monsters.
void PopupInviteSanctumOccupy::InitPopup(std::int64_t sanctumIdx) {
    _sanctumIdx = sanctumIdx;
    _newEssenceData = Inventory::Instance().GetEventEssence(sanctumIdx);
    if (!_newEssenceData) return;
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    GameData::Instance().ClearDesignPeriodEvent();
    const auto design = Tables().getEventEssenceInvite(_newEssenceData->_essenceId);
    if (!design) return;
    ShowCard(Find("SanctumCard"), *design, *_newEssenceData);
    // Leaving and occupying are offered only to a player who has an entry in the record.
    const bool isPlayer = _newEssenceData->GetEventEssenceUser(OwnUserId()) != nullptr;
    Show("Invite", !IsInvited(_sanctumIdx));
    Show("Cancel", isPlayer);
    Show("Occupy", isPlayer);
    ShowResources(*this, *_newEssenceData, CardType::Item_Invite_Sanctum);
    Grid& monsters = Find<Grid>("Monsters/Grid");
    monsters.Show(design->_defenseMonsterList.Count(), Find("Monsters/Template"), [&](Node& cell, int index) {
        ShowMonsterCard(cell, design->_defenseMonsterList[index], CardType::Monster_DugeonOccupy);
    });
    // The cells are laid out after the grid has been given its number of monsters.
    monsters.Reposition();
    // This stage has a scenario of its own; the occupied popup checks the one for after the
    // battle.
    if (design->_scenario > 0) Scenario::CheckScenario(design->_scenario, _newEssenceData->_essenceId);
}

// At least one whole second must be left: with 0.9 seconds to the limit the sanctum already counts
// as gone.
bool PopupInviteSanctumOccupy::IsOpen() const {
    return _newEssenceData && (_newEssenceData->LIMIT_TIME() - Util::GetCurrentTime()).TotalSeconds() >= 1;
}

void PopupInviteSanctumOccupy::Leave(Button* button) {
    if (!_newEssenceData) return;
    // Nothing is sent when no area holds a sanctum of the player's own.
    if (IsInvited(_sanctumIdx) || Inventory::Instance().GetWorldByEventEssenceIdx(_newEssenceData->_idx))
        LeaveEventEssence(*_newEssenceData, button);
    // Cleared whether or not a request went out. SharedSanctumIdx then gets 0 from this popup, and
    // InviteFriend sends nothing for it.
    _sanctumIdx = 0;
}

void PopupInviteSanctumOccupy::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (!_newEssenceData) return;
    const auto design = Tables().getEventEssenceInvite(_newEssenceData->_essenceId);
    if (name == "Cancel") {
        // The answer comes later, when the button may no longer exist, so it is kept as a Handle
        // and resolved only then.
        Handle<Button> pressed = button;
        MsgBox::Ask(kTextAskLeave, WhileAlive([this, pressed] { Leave(pressed.Get()); }));
        return;
    }
    // Other names are dropped before the limit is tested, so that an unrelated press does not make
    // the player leave.
    if (name != "Occupy" && name != "Invite") return;
    // Past the limit, pressing either button turns into leaving the sanctum.
    if (!IsOpen()) {
        ToastTop(Texts::kSanctumGone);
        return Leave(&button);
    }
    // Both actions need the design row: the battle takes its monsters from it, the invitations its
    // number of places.
    if (name == "Occupy" && design)
        Popups().Show<PopupBattle>().InitPopupEventEssence(_newEssenceData->_idx, design->_defenseMonsterList, {});
    if (name == "Invite" && design) OpenInvitations(*_newEssenceData, *design);
}

// ---- The list of invitations.

REGISTER_POPUP(PopupInviteSanctumList);

// Gives each request its face, in the order of the requests, and fills the rest with default slots
// so that the result has exactly kSlots entries. At 12:00, a request blocked until 12:30 shows the
// time left; one whose block ended at 11:00 shows its invitation if it names another user and its
// sanctum is held. The time comes in as a parameter, so that a press can be matched with an
// earlier draw.
List<PopupInviteSanctumList::Slot> PopupInviteSanctumList::SlotsOf(
    const List<Shared<EventEssenceRequestData>>& requests, const std::function<bool(std::int64_t)>& isHeld,
    DateTime now) {
    List<Slot> slots;
    for (const auto& request : requests) {
        // Requests beyond the last slot are left out.
        if (slots.Count() >= kSlots) break;
        const DateTime block = DateTime::Parse(request->_strBlockTime);
        // A block that has passed with no other user behind it takes up no slot.
        if (now > block && request->_otherUserId < 1) continue;
        // A running block wins over the invitation, whether or not the sanctum is held.
        if (now < block) {
            slots.Add({Face::TimeLeft, request->_idx});
            continue;
        }
        // An invitation without its sanctum's record has nothing to draw, so the next request
        // moves up into its slot.
        if (!isHeld(request->_eseenceIdx)) continue;
        slots.Add({Face::Invitation, request->_idx});
    }
    while (slots.Count() < kSlots) slots.Add({});
    return slots;
}

void PopupInviteSanctumList::InitPopup() {
    _refreshTime = 10;
    _curTime = Util::GetCurrentTime();
    GameData& account = GameData::Instance();
    constexpr double kAskEvery = 10'000;
    // Asks the server only when the last request is at least 10 seconds old: opening the list
    // again after 4 seconds shows what the account already holds.
    if ((_curTime - account._eventEssenceInviteRequestTime).TotalMilliseconds() >= kAskEvery) {
        SendRequest<WWWGetEventEssenceRequest>();
        Popups().Show<PopupInteractionWait>(PopupAnimation::None, false).InitPopup(0);
    }
    // The slot nodes are named from 1, and _listItem keeps those numbers, whereas the lists from
    // SlotsOf start at 0.
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& node = Find(Format("Slots/{0}", slot));
        _listItem.Set(slot, node);
        node.Find("Item").SetActive(false);
    }
    // Drawn at once from the requests held now, without waiting for an answer.
    UpdateList();
}

void PopupInviteSanctumList::UpdateList() {
    // These maps are keyed by request and belong to the last draw. Without clearing, labels of
    // slots that now show something else would go on counting, and unchanged minutes would not be
    // written again.
    _blockTimeLabel.Clear();
    _blockTimes.Clear();
    _shownMinutes.Clear();
    _destroyRequestList.clear();
    // Kept as the time of this draw, because presses work out the slots with it again.
    _curTime = Util::GetCurrentTime();
    GameData& account = GameData::Instance();
    const List<Slot> slots = SlotsOf(
        account._eventEssenceInviteRequestList.Values(),
        [&](std::int64_t idx) { return account.FindEventEssenceInviteRequestData(idx) != nullptr; }, _curTime);
    for (int i = 0; i < kSlots; ++i) {
        const Handle<Node> node = _listItem.Get(i + 1);
        if (!node) continue;
        const View slot(*node);
        const Slot& shown = slots[i];
        slot.Show("Waiting", shown.face == Face::Waiting);
        slot.Show("TimeLeft", shown.face == Face::TimeLeft);
        slot.Show("Item", shown.face == Face::Invitation);
        const auto request = account.FindEventEssenceInviteRequest(shown.requestIdx);
        // A slot whose index belongs to no request has only its face to show.
        if (!request) continue;
        if (shown.face == Face::TimeLeft) {
            _blockTimeLabel.Set(request->_idx, node->Find<Label>("TimeLeft/Label"));
            _blockTimes.Set(request->_idx, DateTime::Parse(request->_strBlockTime));
        }
        if (shown.face == Face::Invitation) ShowInvitation(node->Find("Item"), *request);
    }
    // Writes the countdowns now; otherwise they would keep their old text until the next timed
    // update.
    UpdateTime();
}

void PopupInviteSanctumList::ShowInvitation(Node& item, const EventEssenceRequestData& request) {
    const GameData& account = GameData::Instance();
    const auto sanctum = account.FindEventEssenceInviteRequestData(request._eseenceIdx);
    const auto design = sanctum ? Tables().getEventEssenceInvite(sanctum->_essenceId) : nullptr;
    // Without the record or its row the item is left as it is.
    if (!design) return;
    const View view(item);
    view.SetText("Inviter", Format(Tables().String(kTextInvitedBy), request._otherUserName));
    ShowCard(item.Find("Card/Sanctum/Face"), *design, *sanctum);
    const View card(item.Find("Card"));
    const auto player = sanctum->GetEventEssenceUser(account._userId);
    // The slot's node is used again for other requests, and not every branch below sets each of
    // these marks, so all four start hidden.
    card.Hide("RewardTouch");
    card.Hide("NoReward");
    card.Hide("NotOccupy");
    card.Hide("Limit");
    // Accept and reject are offered only until the invitation is accepted.
    view.Show("Accept", !request._isAccept);
    view.Show("Reject", !request._isAccept);
    view.Show("InProgress", request._isAccept && player);
    if (const auto item = Tables().GetDesignItem(sanctum->_makeItemType))
        SetIcon(*item, card.GetNode().Find<Sprite>("RewardTouch/Icon"));
    if (request._isAccept && player) {
        // Over means that every production is made or the time limit has passed. With 8 of 8
        // productions made it is over even if time remains.
        const bool isOver = design->_makeCount == sanctum->_makeCount || _curTime > sanctum->LIMIT_TIME();
        // Something to collect shows the reward, even when the sanctum is over. "NoReward" appears
        // only when it is over and nothing is left to collect.
        card.Show("RewardTouch", player->_getEssence >= 1);
        card.Show("NoReward", player->_getEssence < 1 && isOver);
    } else if (request._isAccept) {
        // Accepted, but the player has no entry in the record: the card shows "NoReward" once the
        // leave time under the list's rule is due.
        const int ban = Tables().GameConfigInt("eventEssenceInviteBanTime");
        card.Show("NoReward",
                  SanctumLeaveTime::Of(*sanctum, account._userId, ban, SanctumLeaveTime::Rule::InList).IsDue(_curTime));
    }
    // Not occupied yet, so the time left to do so is shown.
    if (sanctum->_essenceState == NewEssenceData::kStateInvited) {
        const TimeSpan left = sanctum->LIMIT_TIME() - _curTime;
        card.Show("NotOccupy", left.TotalSeconds() > 0);
        card.Show("Limit", left.TotalSeconds() > 0);
        // Time left leaves "NoReward" as the player's part decided it.
        if (left.TotalSeconds() <= 0) card.Show("NoReward");
        // A limit of a day or more says its days too.
        const std::string time = Format("{0:00}:{1:00}", left.Hours(), left.Minutes());
        // With 27 hours and 5 minutes left this gives "1d 03:05", with 20 hours "20:00".
        card.SetText("Limit/Label", left.Days() >= 1 ? Format("{0}d {1}", left.Days(), time) : time);
    }
}

// Refreshes the countdowns and removes the requests whose block time has passed.
void PopupInviteSanctumList::UpdateTime() {
    _destroyRequestList.clear();
    const DateTime now = Util::GetCurrentTime();
    GameData& account = GameData::Instance();
    for (const auto& [idx, label] : _blockTimeLabel) {
        // A request that the account has dropped since the last draw is passed over.
        if (!account.FindEventEssenceInviteRequest(idx)) continue;
        const double left = (_blockTimes.Get(idx) - now).TotalMilliseconds();
        if (left > 0) {
            // Written only when the minutes change, so that the count down costs nothing in between.
            const int minutes = static_cast<int>(left / 60'000);
            // Whole minutes, rounded down: 150,000 ms left shows 2. The default of -1 equals no
            // count, so the first pass after a draw writes the text.
            if (label && _shownMinutes.Get(idx, -1) != minutes) {
                _shownMinutes.Set(idx, minutes);
                label->SetText(Format(Tables().String(kTextFreeAgainIn), minutes));
            }
        } else {
            // Only gathered here, since a removal inside the loop could rebuild the very map that
            // it walks.
            _destroyRequestList.Add(idx);
        }
    }
    // Each removal may rebuild the list, which clears the gathered indexes, so they are taken first.
    const List<std::int64_t> passed = _destroyRequestList;
    for (const std::int64_t idx : passed) account.RemoveEventEssenceInviteRequest(idx);
    // Put off instead of called directly, because UpdateList calls UpdateTime itself and the two
    // would nest.
    if (!passed.empty()) Delay(0, [this] { UpdateList(); });
}

void PopupInviteSanctumList::OnUpdate() {
    _refreshTime -= Time().delta;
    if (_refreshTime > 0) return;
    UpdateTime();
    // Added to the remainder and not set to 10, so that late frames do not add up: an update at
    // -0.02 is followed by one after 9.98 seconds.
    _refreshTime += 10;
}

// Shows the collected amount rising from the slot of its sanctum. The first parameter is compared
// with the sanctum's index in the request, not with the request's own index.
void PopupInviteSanctumList::AddNewEssenceProduction(std::int64_t requestDataIdx, int itemID, std::int64_t count) {
    GameData& account = GameData::Instance();
    // Taken with the time of the last draw, so that the slot numbers match the nodes on the
    // screen.
    const List<Slot> slots = SlotsOf(
        account._eventEssenceInviteRequestList.Values(),
        [&](std::int64_t idx) { return account.FindEventEssenceInviteRequestData(idx) != nullptr; }, _curTime);
    for (const auto& [number, node] : _listItem) {
        const auto request = account.FindEventEssenceInviteRequest(slots[number - 1].requestIdx);
        // Only a slot that shows its invitation has a card to start from; the others are skipped.
        if (!node || !node->Find("Item").IsActive() || !request || request->_eseenceIdx != requestDataIdx) continue;
        // Hung on the popup and not on the slot, so a redraw that hides the slot's item does not
        // hide the reward with it.
        Node& reward = Instantiate("World/Prefab_Reward", &GetNode());
        reward.SetWorldPosition(node->Find("Item/Card/RewardPosition").WorldPosition());
        if (const auto item = Tables().GetDesignItem(itemID)) SetIcon(*item, reward.Find<Sprite>("Reward/Icon"));
        View(reward).SetText("Reward/Label", Format("+{0:N0}", count));
        // The clip plays on the child "Reward", so the end handler destroys its parent, the whole
        // instance.
        reward.Find("Reward").Add<AnimationSequence>().PlaySequence("Ani_ExpeditionVisitorReward", 0.1f,
                                                                    [](Node& shown) { shown.Parent()->Destroy(); });
    }
}

// The buttons of all slots arrive here under the same names, so the slot is found by walking up
// from the pressed button.
void PopupInviteSanctumList::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    for (const auto& [slot, node] : _listItem) {
        if (!node || !IsBelow(button.GetNode(), *node)) continue;
        // _curTime is the time of the last draw, not the present. With the present time, a block
        // that ended since then could move the slots, and the press would reach another request
        // than the one shown.
        const List<Slot> slots = SlotsOf(
            GameData::Instance()._eventEssenceInviteRequestList.Values(),
            [](std::int64_t idx) { return GameData::Instance().FindEventEssenceInviteRequestData(idx) != nullptr; },
            _curTime);
        const std::int64_t requestIdx = slots[slot - 1].requestIdx;
        // Presses on the card act on the sanctum; those elsewhere in the slot answer the
        // invitation.
        if (IsBelow(button.GetNode(), node->Find("Item/Card"))) return EventEssenceMessage(button, requestIdx);
        return SelectListItem(button, requestIdx);
    }
}

void PopupInviteSanctumList::SelectListItem(Button& button, std::int64_t requestIdx) {
    _selectIdx = requestIdx;
    const auto request = GameData::Instance().FindEventEssenceInviteRequest(requestIdx);
    if (button.Name() == "Accept") {
        // Accepting needs both the request and the index of its sanctum, as the server is given
        // the two together.
        if (request && request->_eseenceIdx > 0) {
            SendRequest<WWWAcceptEventEssence>(
                [&](auto& input) {
                    input._requestIdx = requestIdx;
                    input._eventEssenceIdx = request->_eseenceIdx;
                },
                &button);
        }
        _selectIdx = 0;
    }
    if (button.Name() == "Reject") {
        Handle<Button> pressed = button;
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, kTextAskReject,
                                WhileAlive([this, pressed](Node& box, Button& answer) {
                                    if (answer.Name() == "Yes") {
                                        // The index is read from _selectIdx when the answer comes,
                                        // so it must stay set while the question is open; it is
                                        // cleared after either answer.
                                        SendRequest<WWWRejectEventEssence>(
                                            [&](auto& input) { input._requestIdx = _selectIdx; }, pressed.Get());
                                    }
                                    _selectIdx = 0;
                                    MsgBox::Instance().Close(box);
                                }));
    }
}

// Acts on the card of one invitation. Nothing happens when the request or the sanctum's record is
// no longer held.
void PopupInviteSanctumList::EventEssenceMessage(Button& button, std::int64_t requestIdx) {
    const GameData& account = GameData::Instance();
    const auto request = account.FindEventEssenceInviteRequest(requestIdx);
    const auto sanctum = request ? account.FindEventEssenceInviteRequestData(request->_eseenceIdx) : nullptr;
    if (!sanctum) return;
    const std::string& name = button.Name();
    const bool isOpenState = sanctum->_essenceState == NewEssenceData::kStateInvited;
    // While the sanctum is not occupied there is nothing to collect, so the reward button opens
    // the detail like the rest of the card.
    if (name == "Sanctum" || name == "NotOccupy" || (name == "RewardTouch" && isOpenState))
        return RequestEventEssenceDetail(sanctum->_idx, &button);
    if (name == "RewardTouch") {
        // Collecting is asked for only in these two states; in any other the press does nothing.
        const bool isWorking = sanctum->_essenceState == NewEssenceData::kStateOwn ||
                               sanctum->_essenceState == NewEssenceData::kStateInvitedOccupied;
        if (isWorking) RequestEventEssenceProduction(*sanctum, &button);
        return;
    }
    // The request to close goes out in either case; the leave time decides only whether the player
    // is told that the time is over.
    if (name == "NoReward") {
        const int ban = Tables().GameConfigInt("eventEssenceInviteBanTime");
        if (SanctumLeaveTime::Of(*sanctum, account._userId, ban, SanctumLeaveTime::Rule::InList)
                .IsDue(Util::GetCurrentTime()))
            MsgBox::Tell(Texts::kSanctumTimeOver);
        SendRequest<WWWCloseInviteEventEssence>([&](auto& input) { input._eventEssenceIdx = sanctum->_idx; }, &button);
    }
}

// ---- What the answers and the friends popup ask.

namespace {

/// True, with the toast, when the design row of the popup's sanctum is there and every place is taken. Without the
/// record or its row there is nothing to count.
bool IsSharedFull(const Shared<NewEssenceData>& sanctum) {
    const auto design = sanctum ? Tables().getEventEssenceInvite(sanctum->_essenceId) : nullptr;
    if (!design || PlacesTaken(*sanctum) < design->_maxCurrentShare) return false;
    ToastTop(Texts::kSanctumFull);
    return true;
}

/// The index of the sanctum that the friends popup invites to: the invitation popup's, else the occupation popup's;
/// 0 when neither holds one. Nothing when the popup that is asked holds a full sanctum. The ban time is the
/// invitation popup's own rule, for its buttons, and does not stop the friends popup.
std::optional<std::int64_t> SharedSanctumIdx() {
    std::int64_t sanctumIdx = 0;
    if (auto* popup = Popups().GetPopupScript<PopupInviteSanctum>()) {
        sanctumIdx = popup->_sanctumIdx;
        if (IsSharedFull(popup->_newEssenceData)) return std::nullopt;
    }
    if (auto* popup = Popups().GetPopupScript<PopupInviteSanctumOccupy>(); popup && sanctumIdx < 1) {
        sanctumIdx = popup->_sanctumIdx;
        if (IsSharedFull(popup->_newEssenceData)) return std::nullopt;
    }
    return sanctumIdx;
}

}  // namespace

void SanctumInvitation::InviteFriend(int userId, Button& button) {
    const auto sanctumIdx = SharedSanctumIdx();
    // Two cases stop here: no value when the sanctum is full, for which the toast has been shown,
    // and 0 when no popup holds an index.
    if (!sanctumIdx || *sanctumIdx < 1) return;
    SendRequest<WWWRequestEventEssence>(
        [&](auto& input) {
            input._eventEssenceIdx = *sanctumIdx;
            input._receiveUserId = userId;
            input._strUserName = GameData::Instance()._userName;
        },
        &button);
}

void SanctumInvitation::InviteAll(Button& button) {
    // Unlike a single invitation, inviting all has no stop of its own where no index was found: the server answers
    // for a sanctum that is gone.
    const auto sanctumIdx = SharedSanctumIdx();
    if (!sanctumIdx) return;
    SendRequest<WWWRequestEventEssenceAll>(
        [&](auto& input) {
            input._eventEssenceIdx = *sanctumIdx;
            input._strUserName = GameData::Instance()._userName;
        },
        &button);
}

void SanctumInvitation::OpenSanctum(const GetEventEssenceDetailParamOutput& answer) {
    Popups().Show<PopupInviteSanctum>().InitPopup(answer);
}

void SanctumInvitation::OpenOccupy(std::int64_t sanctumIdx) {
    Popups().Show<PopupInviteSanctumOccupy>().InitPopup(sanctumIdx);
}

// Refreshes the occupied popup only if it shows this very sanctum, so an update for another one
// changes nothing. Null details mean a redraw with the participants already stored.
void SanctumInvitation::UpdateSanctum(std::int64_t sanctumIdx, const List<Shared<NewEssenceUserDetail>>* details,
                                      bool isLock) {
    auto* popup = Popups().GetPopupScript<PopupInviteSanctum>();
    if (!popup || popup->_sanctumIdx != sanctumIdx) return;
    if (details) {
        popup->UpdateSanctumInfo(*details);
    } else {
        popup->UpdateSanctumInfo();
    }
    // Done after the refresh, which takes up the new record whose closed state decides whether the
    // lock shows.
    if (isLock) popup->UpdateLockReqForm();
}

void SanctumInvitation::UpdateList() { Popups().IfOpen(&PopupInviteSanctumList::UpdateList); }

bool SanctumInvitation::ShowsSanctum(std::int64_t sanctumIdx) {
    const auto* popup = Popups().GetPopupScript<PopupInviteSanctum>();
    return popup && popup->_sanctumIdx == sanctumIdx;
}

// The sanctum's index is what the list matches with its requests; without an open list nothing is
// shown.
void SanctumInvitation::ShowCollected(std::int64_t sanctumIdx, int itemId, std::int64_t count) {
    Popups().IfOpen(&PopupInviteSanctumList::AddNewEssenceProduction, sanctumIdx, itemId, count);
}
