#pragma once

#include "state/records/other_world.h"
#include "ui/popup/popup_base.h"

class Grid;
class Input;

/// A developer's form that edits a lord of the other world: the hero design that stands for it, its level, the levels
/// of its ten skills and which five of them are active. It works on a copy of its own, `_lordData`, which the caller
/// reads after "OK".
class PopupDevelopLordTestInput : public Popup<PopupType::DevelopLordTestInput> {
public:
    static constexpr int kSkillCount = 10;
    static constexpr int kActiveSlots = 5;

    /// With no record, an empty form.
    void InitPopup(const LordData* lord = nullptr);
    void UpdateInfo();
    void Reset();
    void selectSkillBtn(Button& button);
    /// Makes the skill at `position` (1 to 10) the active one of its pair.
    void selectSkill(int position);
    void Message(Button& button) override;

    LordData _lordData;

private:
    /// The design's skills from position 1 on; position 0 is not shown.
    List<int> Skills() const;
    std::int16_t& SkillLevel(int position);
    int& ActiveSkill(int slot);
    void MarkCard(int position, bool isSelected);
    /// Reads every box first, so that a box that holds no number stores nothing.
    bool StoreLevels();

    Handle<Input> _id;
    Handle<Input> _level;
    std::array<Handle<Input>, kSkillCount> _skillLevels;
    Handle<Grid> _skillGrid;
};
