#pragma once

#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

struct DesignDungeonData;
struct DesignDungeonGradeData;

/// One owned dungeon: its monsters with the visitors they draw and the state that follows, its producer with what
/// it can make, and its reserves. While visiting, the visited player's dungeon, read only. Dungeons and fortresses
/// each have a popup type of their own.
class DungeonDetails : public PopupBase {
public:
    enum class Tab { State, Production, Size };

    /// Also the refresh after an answer: cards and tool tips are made on the first run only.
    void InitPopup(std::int64_t dungeonIdx, bool isOpenDungeonList, Tab tab);
    void ChangeTab(Tab tab);
    void UpdateTab(Tab tab);
    void UpdateGuage();
    /// The level and the extend and remodel buttons.
    void UpdateDungeonInfo();
    /// Binds the popup to the record now held under the index, without drawing.
    void UpdateDungeonInfo(std::int64_t dungeonIdx);
    bool CompareDungeonIdx(std::int64_t dungeonIdx) const { return _dungeon && _dungeon->_idx == dungeonIdx; }
    void UpdateExtendAble();
    void UpdateEvolutionAble();
    void UpdateDungeonSkill();
    /// The same marks for any dungeon, without a popup.
    static bool UpdateExtendAble(std::int64_t idx);
    static bool UpdateEvolutionAble(std::int64_t idx);
    void PlayResetEffect();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t) override { ChangeTab(Tab::Production); }

    Tab _curTab = Tab::Size;
    bool _isOpenDungeonList = false;
    int _resourceHighLightSlot = -1;
    int _relicHighLightSlot = -1;

    Shared<Dungeon> _dungeon;

private:
    void DrawState();
    void DrawProduction();
    void SelectCharacterCard();
    void SelectMonsterCard();
    bool RefuseWhileVisiting() const;

    Shared<DesignDungeonData> _designDungeon;
    Shared<DesignDungeonGradeData> _designDungeonGrade;
    bool _hasCards = false;
};

/// A normal or special dungeon.
class PopupDungeon : public Popup<PopupType::Dungeon, DungeonDetails> {};
/// A fortress: the same, without its family shown.
class PopupDungeonFortress : public Popup<PopupType::DungeonFortress, DungeonDetails> {};
