#pragma once

#include "platform/runtime/runtime.h"
#include "state/records/other_world.h"
#include "ui/popup/popup_base.h"

class Button;

/// The stage filters of fortresses: bit 0 is "all", bit n the fortresses of `stage` n.
namespace FortFilter {

constexpr int kAll = 1;
/// What "all" sets: bits 0 to 8.
constexpr int kAllStages = 0x1FF;
constexpr int kButtons = 4;

/// The filter after pressing the button of `type` (its number less one).
int EnableFilter(int filter, int type);
/// Whether the filter takes fortresses of that many stages; a stage outside the width never is.
bool Chooses(int filter, int stage);
/// The number of a filter button, from the digit after "Button"; 0 for any other name.
int ButtonNumber(std::string_view name);
/// Shows each filter button blue when its bit is set, grey when not.
void UpdateFilterButtons(const OrderedMap<int, Handle<Button>>& buttons, int filter);
/// Takes the four buttons "Button1" to "Button4" under `filter`, and labels the stage buttons.
OrderedMap<int, Handle<Button>> FindButtons(Node& filter);

/// One world's stored choice; `_sweepOption` only for the clear settings.
struct Choice {
    int _worldId = 0;
    int _clearOption = 0;
    int _sweepOption = 0;
    bool operator==(const Choice&) const = default;
};
/// The stored form: "world-filter" (or "world-clear-sweep" with `withSweep`) per world, joined by commas. Entries of
/// world 0 and entries that do not read as numbers are skipped.
List<Choice> DecodingOption(std::string_view text, bool withSweep);
/// The first entry of each world wins.
std::string IncodingOption(const List<Choice>& choices, bool withSweep);
/// The stored choice of `worldId`, or a new one for it.
Choice ChoiceOf(const List<Choice>& choices, int worldId);
/// Puts `choice` in place of its world's entry, or adds it.
void UpdateOption(List<Choice>& choices, const Choice& choice);

}  // namespace FortFilter

/// Clears one fortress without a battle: by the lord's level, or dissipating it with sweep tickets.
class PopupOtherWorldFortClear : public Popup<PopupType::OtherWorldFortClear> {
public:
    void InitPopup(std::int64_t fortIdx, int fortId);
    /// The ticket line, also after a purchase.
    void UpdateTicket();
    void Message(Button& button) override;

private:
    /// The held fortress whose tile still shows it.
    Shared<FortressData> LiveFortress() const;
    void Clear(Button& button);
    void Dissipate();
    void Send(bool useTicket, Button* button);

    std::int64_t _fortIdx = 0;
    int _fortId = 0;
    Shared<GetOtherTownParamOutput> _getOtherTownParam;
};

/// Clears or dissipates every fortress of the world that two stage filters choose.
class PopupOtherWorldFortClearSetting : public Popup<PopupType::OtherWorldFortClearSetting> {
public:
    /// The fortress indexes to clear by the lord's level; empty with `tooStrong` set when any chosen one needs more.
    static List<std::int64_t> ClearList(const List<Shared<FortressData>>& fortresses, int filter, int lordLevel,
                                        bool& tooStrong);
    /// The tickets that dissipating the chosen fortresses takes.
    static int DissipationTotal(const List<Shared<FortressData>>& fortresses, int filter);

    void InitPopupMulti();
    bool UpdateConsume();
    void Message(Button& button) override;

private:
    void StoreOption();
    void ClearMany(Button& button);
    void DissipateMany(Button* button);
    void Send(const List<std::int64_t>& fortIdxList, bool useTicket, Button* button);

    std::int64_t _lordIdx = 0;
    FortFilter::Choice _currentFortOption;
    List<FortFilter::Choice> _optionList;
    OrderedMap<int, Handle<Button>> _clearFilterList;
    OrderedMap<int, Handle<Button>> _sweepFilterList;
    List<Shared<FortressData>> _fortressList;
};

/// Gives up every fortress of the world that a stage filter chooses.
class PopupOtherFortAbandon : public Popup<PopupType::OtherFortAbandon> {
public:
    void InitPopup();
    void Message(Button& button) override;

private:
    void StoreOption();
    void Abandon();
    void RequestAbandon(Button* button);

    FortFilter::Choice _currentFortOption;
    List<FortFilter::Choice> _optionList;
    OrderedMap<int, Handle<Button>> _clearFilterList;
    List<Shared<FortressData>> _fortressList;
    List<std::int64_t> _reqFortList;
};
