#pragma once

#include "model/character.h"
#include "state/records/other_world.h"
#include "ui/popup/popup_base.h"

class BattleStatToolTip;
class SkillCard;
class SkillCardToolTip;
struct DesignCharacterData;

/// The lord of the current other world and what the lord screens share.
namespace LordViews {

constexpr int kSkillCount = 10;
constexpr int kActiveSlots = 5;

Shared<LordData> Lord();
Shared<DesignCharacterData> LordDesign();
/// The lord's index in a city that the player holds, or nothing, with an error logged, when the city or the lord's
/// design is not held: the lord screens then close at once.
std::optional<std::int64_t> HeldLordOf(int cityId);
/// The active slot of a skill position: positions 1 and 6 share slot 1, and so on, 5 and 10 slot 5.
int ActiveSlotOf(int position);
/// The other position of the same pair.
int PairedPosition(int position);
/// The stored level of the skill at a position, 1 to 10; 0 elsewhere.
int StoredSkillLevel(const LordData& lord, int position);
/// The lord's figure under `anchor`, idle.
void ShowPortrait(Node& anchor, Node& background);
/// The lord at a level, for its stats: its design and that level alone, so that only the lord's level rows add to it.
Shared<Character> LordAt(int level);

}  // namespace LordViews

/// The lord's stats and ten skills; one skill of each pair is chosen active here and sent on leaving.
class PopupLordInfo : public Popup<PopupType::LordInfo> {
public:
    void InitPopup(int cityId);
    void UpdateLord();
    void ShowPortrait(bool isShown);
    void Message(Button& button) override;
    /// The five active skill ids as chosen on the screen, in slot order.
    List<int> getChangeSkillList() const { return _activeSkills; }

private:
    void UpdateStat();
    void InitSkill();
    void UpdateSkill();
    void selectSkillBtn(Button& button);
    void selectSkill(int slot);
    bool isChangeSkill() const;
    void SaveActiveSkill();
    SkillCard* CardAt(int position) const;

    int _cityId = 0;
    std::int64_t _lordIdx = 0;
    List<int> _activeSkills = List<int>(LordViews::kActiveSlots, 0);
    Shared<Character> _lord;
    Handle<BattleStatToolTip> _battleStatToolTip;
    Handle<SkillCardToolTip> _skillToolTip;
};
