#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class Character;
class CharacterList;
class ItemCard;
class ObjectRig;
class SkillCard;

/// The roster: every hero in a list, and the chosen one in detail, with the ways to look after it.
class PopupCharacterInfo : public Popup<PopupType::CharacterInfo> {
public:
    /// In the friend-leader mode the player only picks the hero whom others see.
    void InitPopup(bool isFriendLeaderSelect);
    /// Redraws the detail side from the holdings as they are now. A `deleteIdx` of the hero shown forgets that hero.
    void UpdateCharacterInfo(std::int64_t deleteIdx);
    void SelectCharacter(Button* button, const Shared<BaseObject>& data);
    /// Reads the roster again, from the first hero.
    void UpdateCharacterList();
    CharacterList& getCharacterList() const { return *_listScript; }
    /// Switches the panels after the roster has changed.
    void OnSellBack();

    /// Reloads the list where it stands and redraws the hero shown.
    void OnPostsChanged();
    /// The same, with the list back at its start.
    void ReloadFromStart();
    /// An enchant has used up its materials.
    /// Reads every hero again after an honour title, keeping the filter.
    void ReloadRoster();

    void Message(Button& button) override;

    /// Follows a link of the location line: a kind and a value, separated by a comma.
    void moveUrl(std::string_view url);

    /// Set while a recall from an essence is on its way, so that the essence's answer opens nothing.
    bool _isEssenceChange = false;

private:
    Shared<Character> Shown() const;
    void ClearInfo();
    void ShowStats(const Character& hero);
    void ShowFigure(const Character& hero);
    void ShowPromotionMark(const Character& hero);
    void setEquipSlot(const Shared<Character>& hero);
    void setSkillSlot(const Shared<Character>& hero);
    void ShowSkin(const Character& hero);
    void ShowSellIcon(const Character& hero);

    // The location line and the recall, in their own file.
    void ShowLocation(const Character& hero);
    void SetLocation(int statusTextId, const std::string& location);
    void Recall(Button& button);
    void RecallFromEssence(const Character& hero, Button& button);

    void onEquip(Button& button);
    void onEquipAccessory(Button& button);
    void onSkillEnchant(Button& button);
    void SelectSkin(Button& button);
    void ToggleLock();
    void UnLock(Node& box, Button& button);
    void SetLeader(Button& button);

    Handle<CharacterList> _listScript;
    /// The hero shown: the very object that the holdings keep, or none.
    Shared<Character> _infoCharacter;
    Handle<ObjectRig> _InfoCard;
    List<Handle<ItemCard>> _accessoryEquipList;
    List<Handle<ItemCard>> _equipList;
    List<Handle<SkillCard>> _skillList;
    Handle<ItemCard> _skinCard;
    bool _isFriendLeaderSelect = false;
    bool _isLinkAdded = false;
};
