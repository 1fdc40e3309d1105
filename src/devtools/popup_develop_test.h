#pragma once

#include "ui/popup/popup_base.h"

class Grid;
class Input;

/// The developers' panel: a grid of named commands, a filter over their names and a close button. Any press closes it.
class PopupDevelopTest : public Popup<PopupType::DevelopTest> {
public:
    void InitPopup();
    /// Shows the commands whose names contain the typed text, in any letter case.
    void OnInputFilter();
    void Message(Button& button) override;

    /// Whether a command of that name is shown under the filter `text`.
    static bool MatchesFilter(std::string_view name, std::string_view text);

private:
    Handle<Input> _inputFilter;
    Handle<Node> _formGrid;
    Handle<Grid> _grid;
};
