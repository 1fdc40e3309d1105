/*
 * Edits a working copy of the report settings: InitPopup loads it and wires the buttons, a press
 * changes the copy and redraws, and "OK" alone writes it back. Two tables drive loading and
 * drawing, one for filters kept as bit masks and one for on/off check boxes, while saving walks
 * the copy itself. A new row in a table therefore needs no further code here, only the nodes its
 * path names.
 */
#include "features/world/report/popup_search_report_option.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/table_manager.h"
#include "features/world/report/report_filters.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupSearchReportOption);

namespace {

using ReportSetting = Option::OptionType;

// A row of buttons that share one setting, with one bit of the mask for each button.
struct FilterSection {
    std::string_view path;
    ReportSetting setting;
    int buttons;
};

constexpr int kSupplierButtons = 8;
constexpr FilterSection kFilterSections[] = {
    {"GreetingOption", ReportSetting::GreetingFilter, GradeFilter::kButtons},
    {"SkipBattleOption", ReportSetting::CatchMonsterFilter, GradeFilter::kButtons},
    {"DungeonOption", ReportSetting::DungeonOccupyCancelFilter, GradeFilter::kButtons},
    {"SupplierOption", ReportSetting::SupplierOccupyCancelFilter, kSupplierButtons}};

constexpr std::pair<std::string_view, ReportSetting> kCheckBoxes[] = {
    {"GreetingOption/Check", ReportSetting::CheckGreetingIntimacy},
    {"SkipBattleOption/Check", ReportSetting::CheckCatchMonsterIntimacy},
    {"DungeonOption/Check1", ReportSetting::CheckDungeonOccupyCancelFortress},
    {"DungeonOption/Check2", ReportSetting::CheckDungeonOccupyCancelSpecial},
    {"CampOption/Check1", ReportSetting::CheckCampReport}};

// Bits count from zero and nodes from one: bit 0 of the greeting section is
// "GreetingOption/Filter1/Button1".
std::string FilterButtonPath(const FilterSection& section, int bit) {
    return Format("{0}/Filter1/Button{1}", section.path, bit + 1);
}

int WithBitToggled(const FilterSection& section, int bits, int bit) {
    // The button count marks the supplier section, so this test works only while
    // GradeFilter::kButtons differs from it. XOR flips one supplier bit and leaves the others, and
    // a second press restores the mask; for grades, GradeFilter decides what a press changes.
    if (section.buttons == kSupplierButtons) return bits ^ Util::GetBitToInt(bit);
    GradeFilter filter{bits};
    filter.Toggle(bit);
    return filter.bits;
}

}  // namespace

void PopupSearchReportOption::InitPopup() {
    for (const FilterSection& section : kFilterSections) {
        _values.Set(section.setting, Option::GetOption(section.setting, 0));
        for (int bit = 0; bit < section.buttons; ++bit) {
            // The section is captured by copy and its path points at a string literal, so the
            // handler stays valid after the loop.
            OnButton(FilterButtonPath(section, bit), [this, section, bit] {
                _values.Set(section.setting, WithBitToggled(section, _values.Get(section.setting), bit));
                Redraw();
            });
        }
    }
    for (const auto& [path, setting] : kCheckBoxes) {
        _values.Set(setting, IsReportOptionOn(setting));
        OnButton(Format("{0}/CheckBox", path), [this, setting] {
            _values.Set(setting, !_values.Get(setting));
            Redraw();
        });
    }
    // Hides the box alone: its setting is still loaded above and written back by Save.
    Show("DungeonOption/Check2", TableManager::Get<DesignDungeon>().getExistSpecialDungeon());
    Redraw();
}

void PopupSearchReportOption::Redraw() {
    for (const FilterSection& section : kFilterSections) {
        for (int bit = 0; bit < section.buttons; ++bit) {
            const bool isOn = Util::GetIntToBit(_values.Get(section.setting), bit);
            Find<Button>(FilterButtonPath(section, bit)).SetNormalSprite(isOn ? "bigbt01-blue" : "bigbt01-gray");
        }
    }
    for (const auto& [path, setting] : kCheckBoxes) Show(Format("{0}/CheckOn", path), _values.Get(setting) != 0);
}

void PopupSearchReportOption::Save() const {
    for (const auto& [setting, value] : _values) Option::SetOption(setting, value);
    // GameData keeps its own copy of this flag, which would go stale if only the option were
    // written.
    GameData::Instance()._isCheckCampReport = _values.Get(ReportSetting::CheckCampReport) != 0;
}

void PopupSearchReportOption::Message(Button& button) {
    if (button.Name() == "OK") Save();
    Close();
}
