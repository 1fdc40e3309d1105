#pragma once

#include "ui/popup/popup_base.h"

struct NewEssenceData;

/// Chooses, per other world, the levels of sanctums to close, and closes those at once.
class PopupOtherSanctumAbandon : public Popup<PopupType::OtherSanctumAbandon> {
public:
    /// The filter of one world. Bit 0 is every level, bit k the sanctums of level k; the all button sets bit 11 too.
    struct SanctumAbandonData {
        int _worldId = 0;
        int _option = 0;
    };
    static constexpr int BUTTON_COUNT = 11;

    /// The bits after the button of type `type` (0 for all levels) is pressed.
    static int Toggle(int option, int type);
    /// "3-6,5-2047": entries that do not read, and those of world 0, are skipped.
    static List<SanctumAbandonData> ReadOptions(std::string_view text);
    /// The first filter of each world, in list order, without world 0.
    static std::string WriteOptions(const List<SanctumAbandonData>& options);
    /// The sanctums of the list that the filter chooses: of a chosen level, where no hero of the player works.
    static List<std::int64_t> Choose(const List<Shared<NewEssenceData>>& sanctums, int option, int playerId);

    void InitPopup();
    void Message(Button& button) override;

private:
    void SaveOption();
    void UpdateButtons();
    void Confirm(Button& button);
    void CloseChosen(Button* button);

    SanctumAbandonData _currentSanctumOption;
    List<SanctumAbandonData> _optionList;
    OrderedMap<int, Handle<Button>> _clearFilterList;
    List<Shared<NewEssenceData>> _newEssenceDataList;
    List<std::int64_t> _reqSanctumIdxList;
};
