#pragma once

#include "protocol/raid/raid_records.h"
#include "ui/popup/popup_base.h"

class ItemList;
class Monster;
class MonsterList;

/// One of the guild's siege weapons: its progress, and the monster and materials that a member would give up, with
/// the points that they make. Every refresh looks the weapon up again in the raid cache.
class PopupGuildSiegeWeapon : public Popup<PopupType::GuildSiegeWeapon> {
public:
    void InitPopup(int raidScheduleIdx, int raidSubGroupId);
    void AddMaterial(Shared<Monster> monster);
    void AddMaterial(const List<Shared<Item>>& materials);
    void Refresh();
    void Message(Button& button) override;
    /// The materials in groups of at most 16, as the server takes them.
    static List<RaidGuild::ConsumeData> Groups(const List<Shared<Item>>& materials);

    std::int64_t AddTotalPoint() const { return _addTotalPoint; }

private:
    void OnUpdate() override;
    bool Compute();
    void Redraw();
    void Start();
    void ClosePickers(bool isAnimated);
    Shared<RaidGuild> Weapon() const;

    int _raidScheduleIdx = 0;
    int _raidSubGroupId = 0;
    Shared<Monster> _selectMonster;
    List<Shared<Item>> _selectMaterialList;
    std::int64_t _addMaterialPoint = 0;
    std::int64_t _addMonsterMultiplePoint = 0;
    double _addMonsterMaterialPointRatio = 0;
    std::int64_t _addTotalPoint = 0;
    float _refreshTime = 1;
};

/// Picks the one monster that a siege weapon takes.
class PopupGuildSiegeWeaponCharacter : public Popup<PopupType::GuildSiegeWeapon_Character> {
public:
    void InitPopup(const RaidGuild& weapon, Shared<Monster> monster);
    void delSelectedItem();
    void Message(Button& button) override;

private:
    void OnSelect();

    Handle<MonsterList> _listScript;
};

/// Picks the materials of the siege weapon's kind.
class PopupGuildSiegeWeaponItem : public Popup<PopupType::GuildSiegeWeapon_Item> {
public:
    void InitPopup(int filterType, const List<Shared<Item>>& materials);
    void delSelectedItem(const Shared<Item>& item);
    void Message(Button& button) override;

private:
    void OnSelect(Button* button, const Shared<BaseObject>& object);
    void Update();

    Handle<ItemList> _listScript;
    int _nMaxCount = 0;
};

/// What a contribution gives up and the reward tiers that it reaches, before it is sent.
class PopupGuildBuildConfirm : public Popup<PopupType::Guild_BuildConfirm> {
public:
    void InitPopup(int raidScheduleIdx, int raidSubGroupId, Shared<Monster> monster, List<Shared<Item>> materials,
                   std::int64_t addConstructPoint);
    void Message(Button& button) override;

private:
    void Send();

    int _raidScheduleIdx = 0;
    int _raidSubGroupId = 0;
    Shared<Monster> _materialMonster;
    List<Shared<Item>> _list;
    std::int64_t _addConstructPoint = 0;
};
