#pragma once

#include "design/feature/story/dialogue_step.h"
#include "design/feature/story/tutorial_group.h"
#include "design/table.h"

/// A step of a tutorial.
struct DesignTutorialData : DialogueStep {
    using Group = TutorialGroup;

    /// The group of the story book that lists the tutorial.
    int _tabOrder = 0;
    /// A page to open in place of the steps.
    std::string _webviewLink;
};

class DesignTutorial : public Table<DesignTutorialData> {
public:
    /// Group to step number to row.
    Nested<> _dicDesignTutorial;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
