#pragma once

#include "state/records/world.h"
#include "ui/popup/popup_base.h"

class ItemCardDropToolTip;
class Monster;
class SkillCardToolTip;
struct DesignDungeonData;

/// A dungeon that exploration found on one of the player's areas, before it is owned: what it is and can make, and
/// who guards it; it can be occupied by battle, given up, or cleared away.
class FoundDungeon : public PopupBase {
public:
    enum class Production { Resource, Relic, Size };

    void InitPopup(int worldId, int dungeonId);
    void ChangeProduction(Production production);
    void Message(Button& button) override;
    void OnOccupyCancel();

protected:
    virtual bool IsFortress() const = 0;

    int _worldId = 0;
    Shared<World> _world;
    Shared<DesignDungeonData> _designDungeon;
    Production _curProduction = Production::Size;
    Handle<Node> _itemInfo;
    Handle<ItemCardDropToolTip> _itemDropToolTip;
    Handle<SkillCardToolTip> _skillToolTip;

private:
    void Occupy();
    void Guide();
};

/// A normal or special dungeon found.
class PopupDungeonOccupy : public Popup<PopupType::DungeonOccupy, FoundDungeon> {
protected:
    bool IsFortress() const override { return false; }
};
/// A fortress found: its visitors always, no gauges and no fallen mark.
class PopupDungeonFortressOccupy : public Popup<PopupType::DungeonFortressOccupy, FoundDungeon> {
protected:
    bool IsFortress() const override { return true; }
};

/// The guards of a found dungeon as monsters that a card can show, at their design's enchant and skill levels.
List<Shared<Monster>> FoundDungeonGuards(const DesignDungeonData& design);
