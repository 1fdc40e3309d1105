#pragma once

#include "ui/popup/popup_base.h"

class Character;
class CharacterCard;
class CharacterList;
class CheckConsumeWatchHouseUpgrade;
struct GuardPost;
struct OtherWorldTile;

/// A watch house: the tiles it watches, what its hero finds and earns, and the way to station one and to raise it.
class PopupWatchHouse : public Popup<PopupType::WatchHouse> {
public:
    /// What a hero brings to a post: the rates, in hundredths, and the explore points it adds to the post's own.
    struct HeroYield {
        int fortressRate = 0;
        int tileRate = 0;
        int sanctumRate = 0;
        int heroShare = 0;
    };
    static HeroYield YieldOf(const GuardPost& post, std::int64_t characterIdx);
    /// "Bonus jobs: " and their names, each once; a name that an earlier one contains is left out.
    static std::string BonusJobs(const List<std::string>& names, const std::string& lead);

    void InitPopup(const Shared<OtherWorldTile>& otherWorldTile);
    void UpdateInfo();
    void UpdateBottomInfo();
    void UpdateCharacterInfo();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t) override;

private:
    Shared<OtherWorldTile> _otherWorldTile;
    Shared<GuardPost> _guardPost;
    Handle<CharacterCard> _characterCard;
};

/// The hero to station at a watch house, with what the hero would bring.
class PopupWatchHouseCharacter : public Popup<PopupType::WatchHouseCharacter> {
public:
    void InitPopup(std::int64_t guardPostIdx);
    void UpdateCharacterInfo();
    void UpdateWatchHouseInfo();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t) override;

private:
    void SelectCharacter(const Shared<Character>& hero);
    void UnSelectCard();

    std::int64_t _guardPostIdx = 0;
    Shared<GuardPost> _guardPost;
    Handle<CharacterList> _listScript;
    Shared<Character> _infoCharacter;
    std::string strFortRateFormat, strTileRateFormat, strSanctumRateFormat;
};

/// The next level of a watch house, and its price.
class PopupWatchHouseUpgrade : public Popup<PopupType::WatchHouseUpgrade> {
public:
    void InitPopup(std::int64_t guardPostIdx);
    void UpdateInfo();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    std::int64_t _guardPostIdx = 0;
    Shared<GuardPost> _guardPost;
    Handle<CheckConsumeWatchHouseUpgrade> _checkConsumeWatchHouseUpgrade;
};
