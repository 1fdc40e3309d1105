#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class CharacterCardToolTip;
class ObjectListBottom;
class ScrollView;
struct DesignSkillFunctionData;

/// What heroes would add to the town's facilities, by facility id (0 for all of them) and then by skill-function type,
/// in the order first met: those of the town's facilities first, then those of the facilities that it lacks.
OrderedMap<int, OrderedMap<int, Shared<DesignSkillFunctionData>>> DeployEffectOf(const List<Shared<BaseObject>>& heroes,
                                                                                 const List<int>& townFacilityIds);

/// Chooses the heroes who work in the town, and shows what their skills would add before anything is sent: the
/// choice goes to the server when the popup closes.
class PopupTownCharacter : public Popup<PopupType::TownCharacter> {
public:
    /// Facility id, or 0 for every facility, to skill-function type to the summed function.
    using DeployEffect = OrderedMap<int, OrderedMap<int, Shared<DesignSkillFunctionData>>>;

    void InitPopup();
    /// Comes up again, with the heroes as the town has them: a choice not yet sent is dropped.
    void OnCharacterChanged(std::int64_t characterIdx) override;
    void UpdateCharacterList();
    DeployEffect GetDeployEffect() const;
    void SelectCard(const Shared<BaseObject>& data, bool isSelect);
    void UnSelectCard(int position);
    void Message(Button& button) override;

    const List<Shared<BaseObject>>& Selected() const { return _selectList; }

private:
    int MaxHeroes() const;
    /// The heroes of the town's slots, in slot order.
    void LoadDeployment();
    /// Drops the last chosen heroes beyond what the town takes.
    void CutToMaxHeroes();
    /// What the hero tool tip is raised from: the effect view's depth once it has been drawn, before that the strip's.
    int ToolTipBase() const;

    ObjectListBottom* _characterList = nullptr;
    ScrollView* _effectScrollView = nullptr;
    List<Shared<BaseObject>> _selectList;
};
