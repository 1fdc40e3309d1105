#pragma once

#include "foundation/option.h"
#include "ui/popup/popup_base.h"

/// Chooses which finds the reports greet, catch and give up together. Nothing is stored before "OK".
class PopupSearchReportOption : public Popup<PopupType::SearchReportOption> {
public:
    void InitPopup();
    void Message(Button& button) override;

private:
    void Redraw();
    void Save() const;

    OrderedMap<Option::OptionType, int> _values;
};
