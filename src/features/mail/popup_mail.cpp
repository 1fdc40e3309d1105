/*
 * Runs the mailbox popup: it asks for a tab's pages, shows the held mail as a list of reused rows,
 * and sends entries off to be received. InitPopup clears the held mail and requests the normal
 * tab; a first page comes back through updateMail and a later one through nextStorageEnd, and both
 * reload _currentStorage before drawing. Each row is named after its list index, which is how a
 * pressed button finds its entry. UseEntry sends simple entries straight to checkRequest and opens
 * a popup for those that need a choice. Flags kept per tab limit repeated fetch, More and Reset
 * requests.
 */
#include "features/mail/popup_mail.h"

#include "app/global.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/items/design_item.h"
#include "design/core/messages/design_mailbox.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_choose_get.h"
#include "features/heroes/popup_character_enchant_item.h"
#include "features/items/popup_item_choose_get.h"
#include "features/items/popup_item_upgrade.h"
#include "features/mail/mail_endpoints.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/mail/popup_mail_choices.h"
#include "features/monsters/popup_monster_choose_get.h"
#include "features/skins/skin_manager.h"
#include "features/union/union_popups.h"
#include "foundation/texts.h"
#include "platform/services/settings.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/account/popup_name_input.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupMail);

namespace {

using Use = DesignItemData::functionType;

constexpr int kTextDays = 55508;
constexpr int kTextNoExpiry = 55556;
constexpr int kTextReceive = 55511;
constexpr int kTextWelcome = 55515;
constexpr int kTextUse = 55516;
constexpr int kTextHeroesFull = 53648;
constexpr int kTextItemsFull = 53575;
constexpr int kTextNoPromotable = 53668;
constexpr int kTextNoPromotableGrade = 53790;
constexpr int kTextNoEnchantable = 53791;
constexpr int kTextAnyKind = 53792;
constexpr int kTextJobType = 25000;
constexpr int kTextAskReceiveAll = 55701;
constexpr int kTextNothingPlain = 53576;
constexpr std::string_view kRowLayout = "Prefab/Object/Prefab_MailObject";
constexpr Color kDimmed{0.5F, 0.5F, 0.5F, 1};

/// The first of these in a row's list index, so that a row of another list never reads as one of this.
int RowIndex(const Node& row) { return TryParseInt(row.Name()).value_or(-1); }

// The user id is part of the key, so accounts that share these settings keep separate marks.
std::string MarkKey(std::string_view name) { return Format("{0}{1}", name, GameData::Instance()._userId); }

// A mark is the last index the player has seen; a negative one is stored as 0.
void WriteMark(std::string_view name, std::int64_t lastIdx) {
    Settings::Instance().SetString(MarkKey(name), std::to_string(std::max<std::int64_t>(lastIdx, 0)));
}

// A missing or unreadable setting reads as 0, so with no mark yet any positive last index counts
// as new.
std::int64_t ReadMark(std::string_view name) {
    return std::max<std::int64_t>(TryParseLong(Settings::Instance().GetString(MarkKey(name), "")).value_or(0), 0);
}

// The label is optional: a button without a child named "Label" is still switched, only not
// tinted.
void DimLabel(Button& button, bool isEnabled) {
    button.SetEnabled(isEnabled);
    if (auto* label = button.GetNode().TryFind<Label>("Label")) label->SetColor(isEnabled ? Color::White() : kDimmed);
}

// Slot in the two-element flag arrays. Every value but eAuction maps to 0, so no tab can index
// past the end.
int TabIndex(MailTab tab) { return tab == MailTab::eAuction ? 1 : 0; }

// Decides the button's wording only. The popup is picked separately in UseEntry, so a new use that
// needs a target has to be added in both places.
bool NeedsTarget(Use use) {
    switch (use) {
    case Use::chooseCharacter:
    case Use::chooseMonster:
    case Use::chooseEquipItem:
    case Use::changeUserName:
    case Use::characterPromotion:
    case Use::characterEnchant:
    case Use::chooseCharacterNew:
    case Use::chooseMonsterNew:
    case Use::chooseEquipItemNew: return true;
    default: return false;
    }
}

// Text ids follow the job type, so job type 2 reads text 25002; a value below 1 means no
// particular job and takes the fallback.
std::string JobTypeText(int jobType, int fallbackId) {
    return jobType >= 1 ? Tables().String(kTextJobType + jobType) : Tables().String(fallbackId);
}

/// Opens a choice popup on the entry; the popup calls the mailbox back when the player confirms.
template <class ChoicePopup>
void OpenChoice(const Shared<Storage>& entry, Button& button) {
    Popups().Show<ChoicePopup>().InitPopup(entry, &button);
}

// Returns true after telling the player why no hero can take the item, and false, without a
// message, when at least one can.
bool RefusePromotion(const DesignItemData& item) {
    const Inventory& inventory = Inventory::Instance();
    const int grade = item._useFunctionValue;
    const int jobType = item._useFunctionCondition();
    if (inventory.getCharacterCountGradeFilter(grade, jobType, 0) > 0) return false;
    // The message that names a grade is used only when the account has heroes, some of them count
    // as having a next grade, and the item sets a grade of at least 1. Otherwise the general text
    // is shown.
    if (inventory.GetCharacterCount() >= 1 && inventory.getNextGradeCharacterCount() > 0 && grade >= 1) {
        // The grade named is the one below the item's value: a value of 4 names grade 3.
        const auto row = Tables().GetDesignCharacterGrade(grade - 1);
        ToastCenter(Format(Tables().String(kTextNoPromotableGrade), row ? Tables().String(row->_name) : "",
                           jobType >= 1 ? Tables().String(kTextJobType + jobType) : ""));
    } else {
        ToastCenter(kTextNoPromotable);
    }
    return true;
}

// Same contract as RefusePromotion: true means the player has been told and the caller must stop.
bool RefuseEnchant(const DesignItemData& item) {
    const int jobGrade = item._useFunctionValue;
    const int jobType = item._useFunctionCondition();
    if (Inventory::Instance().getCharacterCountEnchantFilter(0, jobType, jobGrade) > 0) return false;
    // A job grade below 1 sets no limit, so no row is looked up and the general text stands in for
    // its name.
    const auto row = jobGrade >= 1 ? Tables().GetDesignCharacterJobGrade(jobGrade, 1) : nullptr;
    ToastCenter(Format(Tables().String(kTextNoEnchantable),
                       row ? Tables().String(row->_name) : Tables().String(kTextAnyKind),
                       JobTypeText(jobType, kTextAnyKind)));
    return true;
}

}  // namespace

void PopupMail::InitPopup() {
    // With nothing held, the request at the end of this method starts from the newest page.
    WWWGetStorage::Clear(MailTab::size);
    _mailTab = MailTab::eNormal;
    _itemToolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    _resetBtn = Find<Button>("Reset");
    std::int64_t normal = 0, auction = 0, master = 0;
    Inventory::Instance().getCurrentStorageLastIdx(normal, auction, master);
    // The badge compares the last auction index seen with the current one: a mark of 40 against 42
    // shows it, 42 against 42 does not.
    Show("eAuction/New", ReadMark("auctionStorageLastIdx") < auction);
    // Must come before GetMail, which returns at once while this is false.
    _initialize = true;
    GetMail(MailTab::eNormal);
}

ScrollView& PopupMail::ListOf(MailTab tab) {
    return Find<ScrollView>(tab == MailTab::eAuction ? "Auction/ScrollView" : "Normal/ScrollView");
}

void PopupMail::GetMail(MailTab tab) {
    if (!_initialize) return;
    Find<Toggle>(tab == MailTab::eAuction ? "eAuction" : "eNormal").SetOn(true);
    // Taken by reference, so that setting it below is remembered for this tab and later calls
    // redraw from the held mail.
    bool& fetched = _GetMailFlag[TabIndex(tab)];
    if (fetched) return updateMail(tab);
    // Set when the request is sent, not when it is answered, so pressing the tab again while
    // waiting sends no second one.
    fetched = true;
    // The tab on screen stays the current one, for More, Reset and its check, until this page shows the other.
    WebConnector::Instance().Add<WWWGetStorage>().Req(tab);
}

// Makes the tab current, records its mail as seen and rebuilds the list from the start. The normal
// tab writes the master mark along with its own.
void PopupMail::updateMail(MailTab tab) {
    _mailTab = tab;
    std::int64_t normal = 0, auction = 0, master = 0;
    Inventory::Instance().getCurrentStorageLastIdx(normal, auction, master);
    if (tab == MailTab::eAuction) {
        WriteMark("auctionStorageLastIdx", auction);
        Hide("eAuction/New");
    } else {
        // The name is misspelt in every stored setting, so it stays so.
        WriteMark("nomralStorageLastIdx", normal);
        WriteMark("masterStorageLastIdx", master);
    }
    Inventory::Instance().CheckNewStorage();
    // Each tab has its own Reset flag, so the shared button must be repainted whenever the tab
    // changes.
    EnableReset(_resetBtnFlag[TabIndex(tab)]);
    // Must be replaced before the rows are set up, because getStorageCount and UpdateList both
    // read it.
    _currentStorage = Inventory::Instance().GetListStorage(tab);
    Show("Normal", tab != MailTab::eAuction);
    Show("Auction", tab == MailTab::eAuction);
    Util::SetupWrapContentItem(
        ListOf(tab), *FindAsset<Layout>(kRowLayout), getStorageCount(),
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
    refreshAllRecvBtn();
}

// Redraws the current tab with the longer list, then allows More again for the tab the page
// belongs to. The row count is not used.
void PopupMail::nextStorageEnd(MailTab tab, int) {
    receiveEnd(false);
    // TabIndex would map other tab values onto the normal slot, so they stop here.
    if (tab != MailTab::eNormal && tab != MailTab::eAuction) return;
    _nextBtnFlag[TabIndex(tab)] = true;
    // The redraw above may have painted the More row while its flag was still off, so the button
    // is lit here directly.
    if (_nextBtn) DimLabel(*_nextBtn, true);
}

// Reloads the list and redraws it without changing the tab or its marks.
void PopupMail::receiveEnd(bool initPos) {
    _currentStorage = Inventory::Instance().GetListStorage(_mailTab);
    const int rows = getStorageCount();
    // The last argument is set when the caller asks for it or when there are fewer than 4 rows,
    // counting the extra More row: 2 entries make 3 rows and set it, 3 entries make 4 and do not.
    Util::ShowWrapContentItem(
        ListOf(_mailTab), *FindAsset<Layout>(kRowLayout), rows,
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); },
        rows < 4 || initPos);
    refreshAllRecvBtn();
}

// Works once and then stays off for this tab until OnUpdate allows it again, so quick repeated
// presses send a single request.
void PopupMail::reset() {
    bool& allowed = _resetBtnFlag[TabIndex(_mailTab)];
    if (!allowed) return;
    allowed = false;
    EnableReset(false);
    // Clearing first makes the next request start at kFirstPage, and its answer then arrives
    // through updateMail. Without it the request would only fetch older mail.
    WWWGetStorage::Clear(_mailTab);
    nextStorage();
}

// Finds the oldest index held, below which the next page begins. Held indices 90, 75 and 81 give
// 75; an empty tab gives kFirstPage.
std::int64_t PopupMail::GetStorageMinmumIdx(MailTab tab) {
    std::int64_t oldest = GetStorageParamInput::kFirstPage;
    for (const auto& mail : Inventory::Instance().GetListStorage(tab)) oldest = std::min(oldest, mail->_idx);
    return oldest;
}

// Returns one row more than there are entries, for the More row, so 60 entries give 61. It also
// switches the empty notice, so it must be called after _currentStorage is reloaded.
int PopupMail::getStorageCount() {
    Show("NoMail", _currentStorage.empty());
    return _currentStorage.Count() + 1;
}

void PopupMail::refreshAllRecvBtn() { Show("OK", !_currentStorage.empty()); }

void PopupMail::nextStorage() { WebConnector::Instance().Add<WWWGetStorage>().Req(_mailTab); }

void PopupMail::EnableReset(bool isEnabled) {
    if (_resetBtn) DimLabel(*_resetBtn, isEnabled);
}

// Allows Reset again when the timed check passes, for the current tab only; another tab that is
// still waiting gets its turn once it is shown.
void PopupMail::OnUpdate() {
    if (!_initialize || !_resetCheck.Pass()) return;
    bool& allowed = _resetBtnFlag[TabIndex(_mailTab)];
    if (allowed) return;
    allowed = true;
    EnableReset(true);
}

// Fills one reused row as an entry, as the More row, or hides it. With 60 entries, indices 0 to 59
// show mail, 60 is the More row and anything above is hidden. The sign of realIndex is dropped,
// since the list may count downwards.
void PopupMail::UpdateList(Node& row, int, int realIndex) {
    const int index = std::abs(realIndex);
    // SelectObject reads this name back to find the entry, so it has to be renewed each time the
    // row is reused.
    row.SetName(std::to_string(index));
    View view(row);
    // Undoes what an earlier use as the More row may have left.
    view.Show("On", true);
    view.Show("Off", false);
    const int count = _currentStorage.Count();
    // An empty list needs its own test, or row 0 would equal the count and appear as the More row.
    if (count == 0 || index > count) return row.SetActive(false);
    row.SetActive(true);
    if (index == count) {
        const bool isEnd = _mailTab == MailTab::eAuction ? MailPaging::Instance().isLastCount_NotEnough_Auction
                                                         : MailPaging::Instance().isLastCount_NotEnough_Normal;
        if (isEnd) return row.SetActive(false);
        view.Show("On", false);
        view.Show("Off", true);
        // Kept so that nextStorageEnd can light the button again when the page arrives.
        _nextBtn = row.Find<Button>("Off/MoreBtn");
        DimLabel(*_nextBtn, _nextBtnFlag[TabIndex(_mailTab)]);
        return;
    }
    ShowEntry(View(row.Find("On")), *_currentStorage[index]);
}

// Builds the display in layers: the card from the entry's values, the sender and text from the
// mailbox table, then the button label and the time left.
void PopupMail::ShowEntry(View row, const Storage& entry) {
    // Only the low 8 bits of _value2 are passed on, so 0x0105 gives 5.
    auto item = DisplayItem(entry._itemId, entry._count, entry._value2 & 0xFF);
    item->_magicId = entry._value3;
    item->_magicClientId = entry._value4;
    const auto design = Tables().GetDesignItem(entry._itemId);
    const bool isCreature =
        design && (design->_useFunctionType == Use::character || design->_useFunctionType == Use::monster);
    // The second condition is read as the enchant level, so the list must hold at least two.
    if (isCreature && design->_useFunctionValue != 0 && design->_useFunctionConditionList.Count() >= 2) {
        item->_enchantLevel = static_cast<std::uint8_t>(design->_useFunctionConditionList[1]);
    }
    ShowItemCard(row.GetNode().Find("cardObj"), item, CardType::Item_mail, _itemToolTip.Get());

    const auto kind = Tables().getDesignMailBox(entry._mailBoxId);
    std::string text;
    // Starts as the entry's own item and may be swapped below; whichever it ends as also decides
    // the button's label.
    auto labelled = design;
    if (kind) {
        row.SetSprite("Sender", kind->_folder + kind->_atlas, kind->_image);
        row.SetText("Addresser", Tables().String(kind->_addresser));
        text = Tables().String(kind->_description);
        // For these two ids _value1 is an item id, and that item's name is put into the
        // description.
        if (entry._mailBoxId == 3 || entry._mailBoxId == 5) {
            labelled = Tables().GetDesignItem(entry._value1);
            text = Format(text, labelled ? Tables().String(labelled->_name) : "");
        }
    } else {
        row.SetSprite("Sender", "Common/Icons", "crowned-heart#F2B84B");
        row.SetText("Addresser", "GM");
    }
    // Text sent with the entry replaces the table's description but leaves the sender as set
    // above.
    if (!entry._strWebLanguage.empty()) text = entry._strWebLanguage;
    row.SetText("Text", text);
    row.SetText("GetMailBtn", Tables().String(ChangeGetMailButtonMsg(labelled.Get())));
    row.SetText("Period", PeriodText(entry, Util::GetCurrentTime()));
}

// A null item, as from an id with no design row, gets the plain receive text.
int PopupMail::ChangeGetMailButtonMsg(const DesignItemData* item) {
    if (!item) return kTextReceive;
    switch (item->_useFunctionType) {
    case Use::character:
    case Use::monster:
    case Use::gachaCharacter:
    case Use::gachaMonster: return kTextWelcome;
    default: return NeedsTarget(item->_useFunctionType) ? kTextUse : kTextReceive;
    }
}

// Shows the two largest units that apply: 49 hours left read as 1 day and 1 hour, 90 minutes as 1
// hour and 30 minutes. Less than a minute, or a time already past, reads as 1 minute. A
// _remainHour of 0 means no expiry.
std::string PopupMail::PeriodText(const Storage& entry, DateTime now) {
    if (entry._remainHour == 0) return Tables().String(kTextNoExpiry);
    const TimeSpan left = entry._createTime.AddHours(entry._remainHour) - now;
    const auto days = ToInt64(left.TotalDays());
    const int hours = left.Hours();
    const int minutes = left.Minutes();
    if (days >= 1)
        return Format(Tables().String(kTextDays), days) + " " + Format(Tables().String(Texts::kHoursShort), hours);
    if (hours >= 1)
        return Format(Tables().String(Texts::kHoursShort), hours) + " " +
               Format(Tables().String(Texts::kMinutesShort), minutes);
    return Format(Tables().String(Texts::kMinutesShort), std::max(minutes, 1));
}

// Leaves out null entries, items without a design row and items used on receipt. As checkRequest
// tests for room only on items used on receipt, a list from here passes straight through to the
// request.
List<Shared<Storage>> PopupMail::PlainEntries(const List<Shared<Storage>>& entries) {
    List<Shared<Storage>> taken;
    for (const auto& entry : entries) {
        if (!entry) continue;
        const auto design = Tables().GetDesignItem(entry->_itemId);
        if (!design || design->isActive()) continue;
        taken.Add(entry);
        if (taken.Count() >= GetStorageParamInput::maxRecvCount) break;
    }
    return taken;
}

// Buttons are told apart by node name alone, so renaming one in the layout cuts it off from its
// action.
void PopupMail::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        Close();
        Inventory::Instance().CheckNewStorage();
    } else if (name == "OK") {
        if (_currentStorage.empty()) return;
        // The question can outlast the mailbox, and its callback holds a pointer to this popup,
        // hence WhileAlive.
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, kTextAskReceiveAll,
                                WhileAlive([this](Node& box, Button& pressed) { receiveAll(box, pressed); }));
    } else if (name == "eNormal") {
        GetMail(MailTab::eNormal);
    } else if (name == "eAuction") {
        GetMail(MailTab::eAuction);
    } else if (name == "Reset") {
        reset();
    } else if (name == "GetMailBtn" || name == "MoreBtn") {
        SelectObject(button);
    }
}

// The question's "Yes" is the button that the request holds.
void PopupMail::receiveAll(Node& box, Button& button) {
    if (button.Name() == "Yes") {
        // The entries are picked when the player confirms, not when the question opens.
        const List<Shared<Storage>> taken = PlainEntries(_currentStorage);
        if (taken.empty()) {
            ToastCenter(kTextNothingPlain);
        } else {
            checkRequest(taken, &button);
        }
    }
    // The question closes on either answer, and also when there was nothing to take.
    MsgBox::Instance().Close(box);
}

void PopupMail::SelectObject(Button& button) {
    if (button.Name() == "MoreBtn") {
        // Stays off until nextStorageEnd, and the row is painted from it, so the button remains
        // dim even if the row is redrawn meanwhile.
        _nextBtnFlag[TabIndex(_mailTab)] = false;
        _nextBtn = &button;
        DimLabel(button, false);
        return nextStorage();
    }
    // The receive button lies under "On", which lies under the row, so the row is two levels up.
    const Node* row = button.GetNode().Parent() ? button.GetNode().Parent()->Parent() : nullptr;
    const int index = row ? RowIndex(*row) : -1;
    // A missing row, a name that is not a number, or an index the list no longer has does nothing.
    if (index < 0 || index >= _currentStorage.Count()) return;
    UseEntry(_currentStorage[index], button);
}

// Routes an entry by what its item does. Room is tested before a choice popup opens, so the player
// is not asked to pick something the account cannot hold. An entry without a design row is
// requested as it is.
void PopupMail::UseEntry(const Shared<Storage>& entry, Button& button) {
    const auto design = Tables().GetDesignItem(entry->_itemId);
    if (!design) return checkRequest({entry}, &button);
    const GameData& account = GameData::Instance();
    switch (design->_useFunctionType) {
    case Use::chooseCharacter:
    case Use::chooseCharacterNew:
        if (account.isCharacterFull(0)) return ToastCenter(kTextHeroesFull);
        return OpenChoice<PopupCharacterChooseGet>(entry, button);
    case Use::chooseMonster:
    case Use::chooseMonsterNew:
        if (account.isMonsterFull(0)) return ToastCenter(Texts::kNoMonsterRoom);
        return OpenChoice<PopupMonsterChooseGet>(entry, button);
    case Use::chooseEquipItem:
    case Use::chooseEquipItemNew:
        if (account.isItemFull(0)) return ToastCenter(kTextItemsFull);
        return OpenChoice<PopupItemChooseGet>(entry, button);
    // This popup takes neither entry nor button in InitPopup, so the entry is handed over through
    // _storage first.
    case Use::changeUserName: {
        auto& popup = Popups().Show<PopupNameInput>();
        popup._storage = entry;
        return popup.InitPopup();
    }
    case Use::characterPromotion:
        if (RefusePromotion(*design)) return;
        return OpenChoice<PopupUsePromotionItem>(entry, button);
    case Use::characterEnchant:
        if (RefuseEnchant(*design)) return;
        return OpenChoice<PopupCharacterEnchantItem>(entry, button);
    case Use::honorVestiturePromotion: return OpenChoice<PopupMailBoxHonorUp>(entry, button);
    case Use::monsterEnchant: return OpenChoice<PopupMailBoxMonsterUpgrade>(entry, button);
    case Use::itemUpgrade:
    case Use::itemUpgradeConfirmation: return OpenChoice<PopupItemUpgrade>(entry, button);
    case Use::unionInvest: return OpenChoice<PopupUnion_MailboxUnion>(entry, button);
    default: return checkRequest({entry}, &button);
    }
}

// Looks for the first item used on receipt and stops with a message if its kind has no room.
// Heroes are tested with 0, monsters and items with the entry's count. If no entry is used on
// receipt, nothing is tested and the request goes out.
void PopupMail::checkRequest(const List<Shared<Storage>>& list, Button* button) {
    const GameData& account = GameData::Instance();
    // The first entry that is used on receipt decides which holdings are looked at.
    for (const auto& entry : list) {
        const auto design = Tables().GetDesignItem(entry->_itemId);
        if (!design || !design->isActive()) continue;
        switch (design->_useFunctionType) {
        case Use::character:
        case Use::gachaCharacter:
            if (account.isCharacterFull(0)) return ToastCenter(Texts::kNoHeroRoom);
            break;
        case Use::monster:
        case Use::gachaMonster:
            if (account.isMonsterFull(entry->_count)) return ToastCenter(Texts::kNoMonsterRoom);
            break;
        case Use::randomItemSingleMail:
        case Use::randomItemSingleOpen:
            if (account.isItemFull(entry->_count)) return ToastCenter(Texts::kItemsFull);
            break;
        case Use::characterSkin:
            if (SkinManager::Instance().IsBuy(design->_useFunctionValue)) return;
            break;
        default: break;
        }
        // The breaks inside the switch only leave the switch; this one ends the loop, so later
        // entries are not looked at.
        break;
    }
    SendRequest<WWWRecvStorage>([&](auto& input) { input._listData = list; }, button);
}

// The two overloads differ only in the width of the choice: an int is sent as _chooseID, a 64-bit
// value as _chooseIdx. Passing the wrong width would compile and fill the other field.
void PopupMail::checkRequestChoose(const Shared<Storage>& storage, int chooseId, Button* button) {
    SendRequest<WWWRecvStorage>(
        [&](auto& input) {
            input._listData = {storage};
            input._chooseID = chooseId;
        },
        button);
}

// Reached from ClaimTarget, whose argument is already 64 bits wide.
void PopupMail::checkRequestChoose(const Shared<Storage>& storage, std::int64_t chooseIdx, Button* button) {
    SendRequest<WWWRecvStorage>(
        [&](auto& input) {
            input._listData = {storage};
            input._chooseIdx = chooseIdx;
        },
        button);
}
