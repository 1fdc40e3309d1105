#pragma once

#include <array>
#include <map>

#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

class BaseObject;
class Button;
class Label;
class Monster;
class MonsterCard;
class MonsterCardToolTip;
class ObjectListBottom;
class Sprite;
struct DesignFacilityData;

/// Chooses the three monsters of an owned dungeon from the strip of owned monsters, showing what the choice draws,
/// the state it leaves the dungeon in and what it does to the town, before anything is sent. The choice is written
/// into the held dungeon record as it changes, for the town's calculation reads the record; the slots the dungeon had
/// are written back whenever the popup ends, however it ends.
class PopupDungeonMonster : public Popup<PopupType::DungeonMonster> {
public:
    enum class eTab { None, State, IconmeFacility, SpecialFacility, Max };
    using UpdateTabDelegate = void (PopupDungeonMonster::*)();

    void InitPopup(const Shared<Dungeon>& dungeon, bool isOpenDungeonList);
    void SelectCard(const Shared<BaseObject>& data, bool isSelect);
    void UnSelectCard(Button& button);
    void UpdateState();
    void UpdateIncome();
    void UpdateTab(eTab tab);
    void UpdateTabOrder();
    void UpdateTabState() {}
    void UpdateTabIconmeFacility();
    void UpdateTabSpecialFacility();
    void Message(Button& button) override;

    /// The row order of the facility tabs: ascending with the arrow up, and the whole order reversed with it down.
    struct RowKey {
        bool changed = false;
        bool owned = false;
        int number = 0;
    };
    static bool SortByTabDesc(const RowKey& a, const RowKey& b);
    static bool SortByTab(const RowKey& a, const RowKey& b) { return SortByTabDesc(b, a); }

    bool _isOpenDungeonList = false;
    bool _isOpenDungeonDetail = false;
    Handle<ObjectListBottom> _objectList;

private:
    void OnDestroy() override;
    Shared<Dungeon> Held() const;
    List<std::int64_t> Candidates() const;
    void WriteSlots(const List<std::int64_t>& slots);
    void ChoiceChanged();
    void Confirm(Button* button);
    /// Runs the town's calculation on the saved slots and on the candidates, leaving the candidates in the record.
    void BeforeAndAfter(const std::function<void()>& before, const std::function<void()>& after);
    bool IsAscending() const;

    std::int64_t _dungeonIdx = 0;
    std::array<Shared<Monster>, 3> _selectList;
    std::array<std::int64_t, 3> _prevMonIdx{};
    bool _isEdited = false;
    eTab _tab = eTab::None;
    std::array<Handle<Node>, 4> _tabRoot;
    std::array<UpdateTabDelegate, 4> _tabUpdateDelegate{};
    Handle<Sprite> _tabOrder;
    Handle<Button> _tabOrderBtn;
    std::array<Handle<MonsterCard>, 3> _monsterCard;
    Handle<MonsterCardToolTip> _monsterToolTip;
    Handle<Label> _incomeLabel;
    Handle<Label> _visitorLabel;
    std::string _incomeFormat;
    std::string _formatDemand;
    std::array<std::string, 4> _formatBar;
    bool isInit = false;
};
