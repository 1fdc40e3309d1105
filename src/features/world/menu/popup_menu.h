#pragma once

#include "ui/popup/popup_base.h"

/// The game's main menu: the ways that lead out of play.
class PopupMenu : public Popup<PopupType::Menu> {
public:
    void InitPopup();
    void Message(Button& button) override;

    /// Whether a configured page address names a page: one character is a placeholder.
    static bool IsPageConfigured(std::string_view link) { return link.size() > 1; }
    /// Whether the honour grade of `gradeIndex` opens the fortress book; a gate that is no number opens nothing.
    static bool IsFortressBookOpen(int gradeIndex, std::string_view gate);
    /// Whether the notice address opens in the web view rather than on the announcement board: it begins with "http".
    static bool IsWebAddress(std::string_view address);
};
