#pragma once

#include "foundation/option.h"
#include "ui/popup/popup_base.h"

/// A question with a mark that turns it off for good.
class ExpeditionWarning : public PopupBase {
public:
    void InitPopup() {}
    void Message(Button& button) override;

private:
    virtual Option::OptionType Setting() const = 0;
    /// The warning stays open; the answer to what this starts closes it.
    virtual void Proceed() = 0;
};

class PopupExpeditionQuickWarning : public Popup<PopupType::ExpeditionQuickWarning, ExpeditionWarning> {
    Option::OptionType Setting() const override { return Option::OptionType::ExpeditionQuickWarning; }
    void Proceed() override;
};

class PopupExpeditionAgainWarning : public Popup<PopupType::ExpeditionAgainWarning, ExpeditionWarning> {
    Option::OptionType Setting() const override { return Option::OptionType::ExpeditionAgainWarning; }
    void Proceed() override;
};
