#pragma once

#include "ui/popup/popup_base.h"

class AliveObject;
class BaseObject;
class Character;
struct DesignSkillData;

/// Trains the skills of a hero or a monster, and grants, levels and re-rolls a hero's special skill.
class PopupEnchantSkill : public Popup<PopupType::EnchantSkill> {
public:
    enum class SpecialSkillFunction { None, CloseReservation, FinalGrant };
    static constexpr int kSpecialSlot = 6;

    void InitPopup(const Shared<BaseObject>& baseObj, int selectSlot);
    void Message(Button& button) override;
    // The answers have stored the new levels already: these only redraw.
    void resultCharacter(std::int64_t idx, int skillSlot, int skillLevel);
    void resultMonster(std::int64_t idx, int skillSlot, int skillLevel);
    void resultAttachSepcialSkill(std::int64_t idx, int skillId, int skillLevel);
    void resultEnchantSepcialSkill(std::int64_t idx, int skillLevel);

    /// Whether a re-roll that gave `skillId` ends: a final grant always does, a reservation when it is met.
    static bool EndsReroll(SpecialSkillFunction function, const List<int>& reserved, int skillId);
    /// The first slot to show: a slot without a skill, or beyond the open ones, shows the first.
    static int FirstSlot(int selectSlot, bool isHero, int maxSkillSlot, bool hasSkill);

private:
    AliveObject& Object() const;
    Shared<Character> Hero() const;
    int JobType() const;
    void selectSkill(int slot);
    void updateSkillDescription();
    void updateCurrency();
    void ShowMaterial(std::string_view path);
    bool HoldsMaterial() const;
    std::pair<int, int> Material() const;
    void UpdateSpecialSkillInfo();
    void ChangeViewList();
    void LockSpecialSkill(int skillId);
    void SkillEnchant(Button& button, int ticketId);
    /// The configuration key that lists the tickets of this hero's job or of monsters.
    std::string TicketKey() const;
    void CheckExistFacilityTicket();
    void SpecialLevelUp(Button& button);
    void GrantOrReroll(Button& button);
    void SendAttachSpeicalSkill(Button& button);
    /// The special slot's clip after a grant or a re-roll; the next may be sent when it ends.
    void ShowSpecialSkillChange();
    void EndEffect();
    void RefreshSlot();
    void RefreshAfterResult(int skillSlot);
    void RefreshBehind();

    Shared<BaseObject> _baseObj;
    bool _possibleEnchant = false;
    Shared<DesignSkillData> _currentSkill;
    Shared<DesignSkillData> _nextSkill;
    int _maxSkillSlot = 5;
    int _currentSlot = 1;
    SpecialSkillFunction _specialSkillFunction = SpecialSkillFunction::None;
    bool _isRerollOpen = false;
    int _refreshSlot = 1;
    bool _isSpecialSkillAttach = false;
    bool _viewListIcon = true;
    List<int> _lockSkillIdList;
    int _selectSpecialSkillFix = 0;
    int _skillTicketId = 0;
};

/// The special skills that a hero's job can be granted.
class PopupSkillGrantInfo : public Popup<PopupType::SkillGrantInfo> {
public:
    void InitPopup(const Shared<Character>& character);
    void Message(Button& button) override;
};
