#pragma once

#include "battle/flow/popup_battle.h"
#include "protocol/arena/arena_records.h"

/// Sets the attacking party against the matched opponent, offers another opponent, and starts the battle. It builds
/// on the party popup's slots, saved parties and enemy list, and handles every button itself.
class PopupPvpReady : public Popup<PopupType::PvpReady, PopupBattle> {
public:
    /// A ranking match, a friendly match with a guild member or with a friend; `size` before the set-up.
    enum class eMatchType { pvp, guild_friendShip, friend_, size };

    void InitPopup(eMatchType matchType, const MatchInfo& info);
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t characterIdx) override;
    /// Puts the chosen party into the match record, and changes to the battle with it.
    void onBattle();
    void callBackMsg(Node& box, Button& button);

    const MatchInfo& Match() const { return _info; }
    eMatchType GetMatchType() const { return _matchType; }

private:
    void Renewal(PvpMatchingInput::eConsumeType consumeType);
    void AddEnemies();
    void ShowSide(std::string_view side, int titleId, const std::string& name, int points);
    void CloseReady(PopupAnimation animation);

    Handle<Label> _cashLabel;
    MatchInfo _info;
    eMatchType _matchType = eMatchType::size;
};
