#pragma once

#include "state/records/world_camp.h"
#include "ui/popup/popup_base.h"

class Monster;
class ObjectListBottom;

/// Picks the monsters that defend a camp base.
class PopupCampDefenseParty : public Popup<PopupType::CampDefenseParty> {
public:
    void InitPopup(int worldId);
    void Message(Button& button) override;

private:
    void SelectMonsterCard(const Shared<Monster>& monster, bool isSelect);
    void UnSelectMonsterCard(int slot);
    void updateCharacter();
    void OnDefencerChange(Button& button);

    Shared<WorldCamp> _worldCamp;
    Handle<ObjectListBottom> _monsterList;
    List<Shared<Monster>> _selectList;
};

/// The attacks that a camp base has suffered.
class PopupCampDefenseLog : public Popup<PopupType::CampDefenseLog> {
public:
    void InitPopup(int worldID);
    void UpdateList();

private:
    std::int64_t _campIdx = 0;
};
