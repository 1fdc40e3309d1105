/*
 * Clears, dissipates or gives up fortresses by request, either one fortress or those that a stage
 * filter chooses. A filter is an int of stage bits: the FortFilter functions toggle it, test
 * stages against it, and turn it to and from the text kept per world in the options. The two
 * popups for many fortresses load that text and the fortress list on opening, change the filter in
 * memory as its buttons are pressed, and store it on closing or before acting. Item space is
 * checked ahead of the requests, and tickets ahead of a dissipation.
 */
#include "features/other_world/popup_other_world_fort_clear.h"

#include "design/feature/other_world/design_fort.h"
#include "design/table_manager.h"
#include "features/other_world/fortress_endpoints.h"
#include "features/shop/popup_quick_shop_list.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextNewAmongThem = 106270;
constexpr int kTextBuyTickets = 106226;
constexpr int kTextNothingChosen = 106227;
constexpr int kTextSpendTickets = 106228;
constexpr int kTextLordTooLow = 106229;
constexpr int kTextTickets = 106239;
constexpr int kTextTicketsShort = 106243;
constexpr int kStageBits = 31;

int StageOf(const FortressData& fortress) {
    const auto row = Tables().getFort(fortress._fortId);
    // A missing row gives -1, which FortFilter::Chooses rejects, so such a fortress is left out of
    // choices and totals.
    return row ? row->_stage : -1;
}

std::int16_t TicketsOf(const FortressData& fortress) {
    const auto row = Tables().getFort(fortress._fortId);
    return row ? row->_clearItemValue : 0;
}

std::int16_t TicketItem() { return static_cast<std::int16_t>(Tables().GameConfigInt("OTHER_FORTCLEARTICKET")); }

void OfferTickets(int need) {
    MsgBox::Ask(Format(Tables().String(kTextBuyTickets), need), [] { PopupQuickShopList::QuickShop(TicketItem()); });
}

int CurrentWorld() {
    const auto town = Inventory::Instance().GetOtherTownParam();
    return town ? town->_worldId : 0;
}

}  // namespace

REGISTER_POPUP(PopupOtherWorldFortClear);
REGISTER_POPUP_WITH(PopupOtherWorldFortClearSetting,
                    [](PopupOtherWorldFortClearSetting& popup, const auto&) { popup.InitPopupMulti(); });
REGISTER_POPUP(PopupOtherFortAbandon);

// ---- The filters.

int FortFilter::EnableFilter(int filter, int type) {
    if (type < 0 || type > 3) return filter;
    // Pressing "all" while bit 0 is set empties the whole filter, single stages included;
    // otherwise it sets bits 0 to 8, so 6 becomes 511.
    if (type == 0) return (filter & kAll) != 0 ? 0 : filter | kAllStages;
    // A stage press drops "all" first, then flips its own bit: 511 with type 2 becomes 510 and
    // then 506. When just bits 1, 2 and 3 are set the value is 14 and "all" is lit as well: 6 with
    // type 3 becomes 14 and is returned as 15.
    const int toggled = (filter & ~kAll) ^ (1 << type);
    return toggled == 14 ? toggled | kAll : toggled;
}

bool FortFilter::Chooses(int filter, int stage) {
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Filter 6 (binary 110) takes stages 1 and 2 but not 3.
    return stage >= 0 && stage <= kStageBits && (static_cast<std::uint32_t>(filter) >> stage & 1U) != 0;
}

int FortFilter::ButtonNumber(std::string_view name) {
    constexpr std::string_view kPrefix = "Button";
    // "Button3" gives 3. "Button12" fails on its length and "Button7" on the range below; both
    // give 0, which callers read as not a filter button.
    if (!name.starts_with(kPrefix) || name.size() != kPrefix.size() + 1) return 0;
    const int number = name.back() - '0';
    return number >= 1 && number <= kButtons ? number : 0;
}

void FortFilter::UpdateFilterButtons(const OrderedMap<int, Handle<Button>>& buttons, int filter) {
    for (const auto& [key, button] : buttons) {
        // Keys count from 1 and bits from 0, so Button1 shows bit 0 and Button4 shows bit 3.
        if (button) button->SetNormalSprite(Chooses(filter, key - 1) ? "bigbt01-blue" : "bigbt01-gray");
    }
}

OrderedMap<int, Handle<Button>> FortFilter::FindButtons(Node& filter) {
    OrderedMap<int, Handle<Button>> buttons;
    for (int key = 1; key <= kButtons; ++key) {
        Button& button = filter.Find<Button>(Format("Button{0}", key));
        if (key >= 2) View(button.GetNode()).SetText("StaticLabel", std::to_string(key - 1));
        buttons.Set(key, button);
    }
    return buttons;
}

List<FortFilter::Choice> FortFilter::DecodingOption(std::string_view text, bool withSweep) {
    List<Choice> choices;
    // With `withSweep`, `3-6-2` reads as world 3, clear filter 6 and sweep filter 2. Without it
    // the third number is fixed at 0 and `3-6` is enough. Two entries of one world are both kept
    // here; ChoiceOf and UpdateOption work on the first.
    for (const std::string& entry : Split(text, ',', EmptyPieces::Drop)) {
        const auto parts = Split(entry, '-');
        const auto world = TryParseInt(parts.Get(0, ""));
        const auto clear = TryParseInt(parts.Get(1, ""));
        const auto sweep = withSweep ? TryParseInt(parts.Get(2, "")) : std::optional<int>(0);
        if (!world || !clear || !sweep || *world == 0) continue;
        choices.Add({*world, *clear, *sweep});
    }
    return choices;
}

std::string FortFilter::IncodingOption(const List<Choice>& choices, bool withSweep) {
    List<int> written;
    std::string text;
    for (const Choice& choice : choices) {
        // Skipping world 0 keeps a choice made without a current world out of the stored text,
        // since CurrentWorld gives 0 then.
        if (choice._worldId == 0 || written.Contains(choice._worldId)) continue;
        written.Add(choice._worldId);
        if (!text.empty()) text += ',';
        text += withSweep ? Format("{0}-{1}-{2}", choice._worldId, choice._clearOption, choice._sweepOption)
                          : Format("{0}-{1}", choice._worldId, choice._clearOption);
    }
    return text;
}

FortFilter::Choice FortFilter::ChoiceOf(const List<Choice>& choices, int worldId) {
    for (const Choice& choice : choices) {
        if (choice._worldId == worldId) return choice;
    }
    // A world without an entry starts with both filters empty, so no stage is chosen until a
    // button is pressed.
    return {worldId, 0, 0};
}

void FortFilter::UpdateOption(List<Choice>& choices, const Choice& choice) {
    for (Choice& held : choices) {
        if (held._worldId != choice._worldId) continue;
        held = choice;
        return;
    }
    choices.Add(choice);
}

// ---- One fortress.

void PopupOtherWorldFortClear::InitPopup(std::int64_t fortIdx, int fortId) {
    _fortIdx = fortIdx;
    _fortId = fortId;
    _getOtherTownParam = Inventory::Instance().GetOtherTownParam();
    UpdateTicket();
}

void PopupOtherWorldFortClear::UpdateTicket() {
    const auto row = Tables().getFort(_fortId);
    const int need = row ? row->_clearItemValue : 0;
    const std::int64_t held = Inventory::Instance().GetSweepTicketCount();
    // Holding exactly the needed number counts as enough, here as in Dissipate.
    SetText("Dissipation/Label", Format(Tables().String(held < need ? kTextTicketsShort : kTextTickets), need, held));
}

Shared<FortressData> PopupOtherWorldFortClear::LiveFortress() const {
    Inventory& inventory = Inventory::Instance();
    const auto fortress = inventory.GetFortress(_fortIdx);
    const auto tile = fortress ? inventory.GetOtherWorldTile(fortress->_tileId) : nullptr;
    // A fortress whose tile is missing or has no fortress index of at least 1 counts as gone: the
    // result is null, and Clear and Dissipate then do nothing.
    return tile && tile->_fortIdx >= 1 ? fortress : nullptr;
}

void PopupOtherWorldFortClear::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() == "ClearBtn") return Clear(button);
    if (button.Name() == "DissipationBtn") Dissipate();
}

void PopupOtherWorldFortClear::Clear(Button& button) {
    const auto fortress = LiveFortress();
    const auto row = fortress ? Tables().getFort(fortress->_fortId) : nullptr;
    if (!row || !_getOtherTownParam) return;
    if (_getOtherTownParam->_lordData->_level < row->_clearNeedLv) return void(MsgBox::Tell(kTextLordTooLow));
    if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
    Send(false, &button);
}

void PopupOtherWorldFortClear::Dissipate() {
    if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
    const auto fortress = LiveFortress();
    const auto row = fortress ? Tables().getFort(fortress->_fortId) : nullptr;
    if (!row || !_getOtherTownParam) return;
    const int need = row->_clearItemValue;
    if (Inventory::Instance().GetSweepTicketCount() < need) return OfferTickets(need);
    // Nothing is sent until the box is answered. The callback uses `this` after this method has
    // returned, when the popup may already be closed, hence WhileAlive. Either answer closes the
    // box, and that comes last because the request is still handed the box's own button.
    MsgBox::Instance().Show(
        MsgBox::MSGBOXTYPE::MsgBox_Two, Format(Tables().String(kTextSpendTickets), need),
        [yes = WhileAlive([this](Button& pressed) { Send(true, &pressed); })](Node& box, Button& pressed) mutable {
            if (pressed.Name() == "Yes") yes(pressed);
            MsgBox::Instance().Close(box);
        });
}

// `useTicket` tells the two ways apart: false clears by the lord's level, true dissipates.
// _getOtherTownParam is dereferenced without a check, so callers must have tested it.
void PopupOtherWorldFortClear::Send(bool useTicket, Button* button) {
    SendRequest<WWWSweepFortress>(
        [&](auto& input) {
            input._fortressIdx = _fortIdx;
            input._worldId = _getOtherTownParam->_worldId;
            input._useTicket = useTicket;
            input._lordIdx = _getOtherTownParam->_lordData->_lordIdx;
        },
        button);
}

// ---- Many fortresses.

List<std::int64_t> PopupOtherWorldFortClearSetting::ClearList(const List<Shared<FortressData>>& fortresses, int filter,
                                                              int lordLevel, bool& tooStrong) {
    List<std::int64_t> chosen;
    tooStrong = false;
    for (const auto& fortress : fortresses) {
        const auto row = Tables().getFort(fortress->_fortId);
        if (!row || !FortFilter::Chooses(filter, row->_stage)) continue;
        if (lordLevel < row->_clearNeedLv) {
            tooStrong = true;
        } else {
            chosen.Add(fortress->_fortIdx);
        }
    }
    // All or nothing: with a lord of level 30 and chosen fortresses needing 20, 25 and 40, the
    // third sets `tooStrong` and the two already collected are dropped. The flag lets the caller
    // tell this empty list from a filter that matched nothing.
    if (tooStrong) chosen.clear();
    return chosen;
}

int PopupOtherWorldFortClearSetting::DissipationTotal(const List<Shared<FortressData>>& fortresses, int filter) {
    int total = 0;
    for (const auto& fortress : fortresses) {
        // With filter 6 and fortresses of stages 1, 2 and 3 costing 2, 3 and 5 tickets, the total
        // is 5.
        if (FortFilter::Chooses(filter, StageOf(*fortress))) total += TicketsOf(*fortress);
    }
    return total;
}

void PopupOtherWorldFortClearSetting::InitPopupMulti() {
    _clearFilterList = FortFilter::FindButtons(Find("Clear/ClearOption/Filter"));
    _sweepFilterList = FortFilter::FindButtons(Find("Dissipation/DissipationOption/Filter"));
    // The entries of all worlds are loaded, because StoreOption writes the whole list back and
    // would otherwise lose the other worlds' choices.
    _optionList = FortFilter::DecodingOption(Option::GetOption(Option::OptionType::FortClear, ""), true);
    const int world = CurrentWorld();
    _currentFortOption = FortFilter::ChoiceOf(_optionList, world);
    if (_currentFortOption._worldId < 1) _currentFortOption._worldId = world;
    const auto town = Inventory::Instance().GetOtherTownParam();
    _lordIdx = town ? town->_lordData->_lordIdx : 0;
    // The list is taken once on opening; the ticket label, the totals and the requests all work on
    // it.
    _fortressList = Inventory::Instance().GetFortressList(world);
    FortFilter::UpdateFilterButtons(_clearFilterList, _currentFortOption._clearOption);
    FortFilter::UpdateFilterButtons(_sweepFilterList, _currentFortOption._sweepOption);
    UpdateConsume();
}

bool PopupOtherWorldFortClearSetting::UpdateConsume() {
    const int total = DissipationTotal(_fortressList, _currentFortOption._sweepOption);
    const std::int64_t held = Inventory::Instance().GetSweepTicketCount();
    SetText("Dissipation/Label", Format(Tables().String(held < total ? kTextTicketsShort : kTextTickets), total, held));
    return held >= total;
}

void PopupOtherWorldFortClearSetting::StoreOption() {
    FortFilter::UpdateOption(_optionList, _currentFortOption);
    Option::SetOption(Option::OptionType::FortClear, FortFilter::IncodingOption(_optionList, true));
}

void PopupOtherWorldFortClearSetting::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        StoreOption();
        return Close();
    }
    if (name == "ClearBtn" || name == "DissipationBtn") {
        // Stored before the checks, so the choice is kept even when the action is refused below.
        StoreOption();
        if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
        if (name == "ClearBtn") return ClearMany(button);
        // The ticket label stays as the filters last left it.
        const int total = DissipationTotal(_fortressList, _currentFortOption._sweepOption);
        // With nothing chosen the total is 0 and this test passes; DissipateMany then reports the
        // empty choice.
        if (Inventory::Instance().GetSweepTicketCount() < total) return OfferTickets(total);
        return DissipateMany(&button);
    }
    const int number = FortFilter::ButtonNumber(name);
    const Node* parent = button.GetNode().Parent();
    // Both filters use the same button names, so the name alone cannot tell which one was pressed.
    // The node two levels up does: for `Clear/ClearOption/Filter/Button2` it is ClearOption.
    const Node* grandparent = parent ? parent->Parent() : nullptr;
    if (number == 0 || !grandparent) return;
    if (grandparent->Name() == "ClearOption") {
        _currentFortOption._clearOption = FortFilter::EnableFilter(_currentFortOption._clearOption, number - 1);
        FortFilter::UpdateFilterButtons(_clearFilterList, _currentFortOption._clearOption);
    } else if (grandparent->Name() == "DissipationOption") {
        _currentFortOption._sweepOption = FortFilter::EnableFilter(_currentFortOption._sweepOption, number - 1);
        FortFilter::UpdateFilterButtons(_sweepFilterList, _currentFortOption._sweepOption);
    } else {
        return;
    }
    UpdateConsume();
}

void PopupOtherWorldFortClearSetting::ClearMany(Button& button) {
    const auto town = Inventory::Instance().GetOtherTownParam();
    if (!town) return;
    bool tooStrong = false;
    const auto chosen = ClearList(_fortressList, _currentFortOption._clearOption, town->_lordData->_level, tooStrong);
    // Tested before the empty list, because ClearList also returns an empty list when the lord's
    // level is too low.
    if (tooStrong) return void(MsgBox::Tell(kTextLordTooLow));
    if (chosen.empty()) return void(MsgBox::Tell(kTextNothingChosen));
    Send(chosen, false, &button);
}

void PopupOtherWorldFortClearSetting::DissipateMany(Button* button) {
    List<std::int64_t> chosen;
    for (const auto& fortress : _fortressList) {
        // The same test as in DissipationTotal, so the fortresses sent are those whose tickets
        // were counted.
        if (FortFilter::Chooses(_currentFortOption._sweepOption, StageOf(*fortress))) chosen.Add(fortress->_fortIdx);
    }
    if (chosen.empty()) return void(MsgBox::Tell(kTextNothingChosen));
    Send(chosen, true, button);
}

void PopupOtherWorldFortClearSetting::Send(const List<std::int64_t>& fortIdxList, bool useTicket, Button* button) {
    SendRequest<WWWSweepFortressMulti>(
        [&](auto& input) {
            input._fortressIdxList = fortIdxList;
            input._worldId = CurrentWorld();
            input._useTicket = useTicket;
            input._lordIdx = _lordIdx;
        },
        button);
}

// ---- Giving up many.

void PopupOtherFortAbandon::InitPopup() {
    _clearFilterList = FortFilter::FindButtons(Find("FortAbandonOption/Filter"));
    // Kept under its own option and in the two-number form, so this filter is independent of the
    // clear settings.
    _optionList = FortFilter::DecodingOption(Option::GetOption(Option::OptionType::FortAbandon, ""), false);
    const int world = CurrentWorld();
    _currentFortOption = FortFilter::ChoiceOf(_optionList, world);
    if (_currentFortOption._worldId < 1) _currentFortOption._worldId = world;
    _fortressList = Inventory::Instance().GetFortressList(world);
    FortFilter::UpdateFilterButtons(_clearFilterList, _currentFortOption._clearOption);
}

void PopupOtherFortAbandon::StoreOption() {
    FortFilter::UpdateOption(_optionList, _currentFortOption);
    Option::SetOption(Option::OptionType::FortAbandon, FortFilter::IncodingOption(_optionList, false));
}

void PopupOtherFortAbandon::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        StoreOption();
        return Close();
    }
    if (name == "OK") {
        StoreOption();
        return Abandon();
    }
    if (const int number = FortFilter::ButtonNumber(name); number > 0) {
        _currentFortOption._clearOption = FortFilter::EnableFilter(_currentFortOption._clearOption, number - 1);
        FortFilter::UpdateFilterButtons(_clearFilterList, _currentFortOption._clearOption);
    }
}

void PopupOtherFortAbandon::Abandon() {
    if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
    // A member rather than a local, because the request may be sent from the confirmation box
    // after this method has returned. Clearing it first keeps the entries of an earlier press out.
    _reqFortList.clear();
    bool hasNew = false;
    for (const auto& fortress : _fortressList) {
        if (!FortFilter::Chooses(_currentFortOption._clearOption, StageOf(*fortress))) continue;
        _reqFortList.Add(fortress->_fortIdx);
        // One new fortress among the chosen is enough to ask first. An empty choice leaves
        // `hasNew` false and goes straight to RequestAbandon, which reports it.
        hasNew = hasNew || GameData::Instance().GetFortressNew(fortress->_fortIdx);
    }
    if (hasNew) {
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, kTextNewAmongThem,
                                [yes = WhileAlive([this](Button& pressed) { RequestAbandon(&pressed); })](
                                    Node& box, Button& pressed) mutable {
                                    if (pressed.Name() == "Yes") yes(pressed);
                                    MsgBox::Instance().Close(box);
                                });
        return;
    }
    RequestAbandon(&Find<Button>("OK"));
}

void PopupOtherFortAbandon::RequestAbandon(Button* button) {
    if (_reqFortList.empty()) return ToastTop(Texts::kNoFortress);
    SendRequest<WWWCancelFortressMulti>(
        [&](auto& input) {
            input._fortressIdxList = _reqFortList;
            for (const std::int64_t fortIdx : _reqFortList) {
                const auto fortress = _fortressList.Find([&](const auto& held) { return held->_fortIdx == fortIdx; });
                // Each tile index stands at the position of its fortress index, so a fortress that
                // is not found still adds a 0 to keep the two lists aligned.
                input._tileIdxList.Add(fortress ? fortress->_tileIdx : 0);
            }
            input._worldId = CurrentWorld();
        },
        button);
}
