#pragma once

#include "ui/popup/popup_base.h"

class AccountLinker;

/// The settings. Volumes apply at once; the switches are copies that take effect when the popup is closed.
class PopupOption : public Popup<PopupType::Option> {
public:
    enum class eTab { normal, push };

    void InitPopup();
    void Message(Button& button) override;
    void UpdateTab(eTab tab);
    void CloseOption();

private:
    void ReadSwitches();
    void InitVolumes();
    void InitAccountFacts();
    /// Names the current language on the drop-down, which stays hidden beside the global button.
    void UpdateLanguage();
    void UpdateCheckOption();
    void UpdatePlatformState();
    bool PressSwitch(const std::string& name);
    bool PressProvider(const std::string& name);
    void SendServerSwitches() const;

    /// By the name of the button.
    OrderedMap<std::string, bool> _switches;
    Handle<AccountLinker> _linker;
};
