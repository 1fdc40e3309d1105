/*
 * Compares the honour grade that the player's points reach with the grade whose index the game
 * configuration holds under a key, and writes grade names into lock texts and the top bar.
 */
#include "features/world/honor_gate.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "platform/widgets/widgets.h"
#include "state/game_data.h"
#include "ui/design_icons.h"

namespace HonorGate {

Shared<DesignHonorData> PlayerGrade() { return Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint); }

Shared<DesignHonorData> GradeOf(std::string_view gradeKey) {
    return Tables().GetDesignHonor(Tables().GameConfigInt(gradeKey));
}

// Grades are compared by index, so a higher grade needs a higher index. With 5 configured, index 5
// opens the feature and index 4 does not. The player's points must lead to a grade, as the result
// is read untested.
bool IsOpen(std::string_view gradeKey) { return PlayerGrade()->_index >= Tables().GameConfigInt(gradeKey); }

std::string NameOf(const DesignHonorData& grade) {
    return Format("{0} {1}", Tables().String(grade._name), Tables().String(grade._subName));
}

std::string LockText(std::string_view gradeKey, int textId) {
    const auto grade = GradeOf(gradeKey);
    // A key that leads to no grade gives an empty text.
    return grade ? Format(Tables().String(textId), NameOf(*grade)) : "";
}

std::string LockTextOfParts(std::string_view gradeKey, int textId) {
    const auto grade = GradeOf(gradeKey);
    return grade ? Format(Tables().String(textId), Tables().String(grade->_name), Tables().String(grade->_subName))
                 : "";
}

void ShowGrade(Node& bar, const DesignHonorData& grade) {
    View(bar).SetText("Honor/HonorLabel", Tables().String(grade._name));
    View(bar).SetText("Honor/SubHonorLabel", Tables().String(grade._subName));
    AddGradeIcon(grade, bar.Find<Sprite>("Mark"));
}

}  // namespace HonorGate
