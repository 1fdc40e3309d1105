#pragma once

#include "design/core/heroes/lord/design_title.h"

/// Counts the progress towards titles.
class TitleManager {
public:
    static TitleManager& Instance() { return Service<TitleManager>(); }
    void CallUpdateProgressForGrade(TitleType type, int grade, int addValue = 1) const { NotBuilt::Quietly(); }
};
