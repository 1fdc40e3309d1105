#pragma once

#include "ui/popup/popup_base.h"

/// Lists the languages that are switched on, and restarts the game in the chosen one.
class PopupLanguageSetting : public Popup<PopupType::LanguageSetting> {
public:
    void InitPopup();
    void Message(Button& button) override;

private:
    void FillList(const std::string& list, int serviceType);
    void SelectList(Button& button);
    void UpdateList();

    std::string _curLanguage;
    List<Handle<Button>> _objs;
};

/// The language of the device.
struct SystemLanguageHelper {
    /// The language code of the device's locale, such as "ko" or "en", or "Editor" when it names none.
    static std::string GetLocale();
};
