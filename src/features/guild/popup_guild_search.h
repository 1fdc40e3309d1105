#pragma once

#include "protocol/guild/guild_records.h"
#include "ui/popup/popup_base.h"

class Input;

/// The guilds that a player without one may join, found by name, with the ways to found one and to the ranking.
class PopupGuildSearch : public Popup<PopupType::GuildSearch> {
public:
    void InitPopup();
    /// Asks for the guilds whose names hold the text, or for the plain list.
    void RequestUpdateList(const std::string& guildName);
    void UpdateList(const GetGuildParamOutput& response);
    void Message(Button& button) override;

    /// Whether a press of "Reset" at this whole second of the application's clock asks again.
    static bool AcceptsReset(int& prevSeconds, int nowSeconds);

private:
    /// Darkens the input's words once its label shows any.
    void OnChange();

    Handle<Input> _nameInput;
    std::string _search;
    int prevSeconds = -1;
};
