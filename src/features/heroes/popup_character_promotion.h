#pragma once

#include "ui/popup/popup_base.h"

class Character;
class CharacterCard;
class CheckConsumeCharacterPromotion;
struct DesignCharacterPromotionData;

/// Raises a hero's grade by one step or several, paying for every grade passed.
class PopupCharacterPromotion : public Popup<PopupType::CharacterPromotion> {
public:
    using Promotion = Shared<DesignCharacterPromotionData>;

    void InitPopup(const Shared<Character>& before, const Shared<Character>& after);
    void ChangeAfterGrade(int selectGrade);
    void Message(Button& button) override;
    /// The promotions from the hero's grade to the target, in rising order; empty when one is missing.
    static List<Promotion> PromotionList(const Character& before, int targetGrade);
    /// The first grade whose own materials are not held, or 0 when every step can be paid alone. `check` is set up
    /// anew for each step alone.
    static int FirstShortStep(const List<Promotion>& steps, CheckConsumeCharacterPromotion& check);

private:
    void UpdateCharacterInfo();
    void UpdateCondition();
    void Promote(Button& button);

    Shared<Character> _before;
    Shared<Character> _after;
    int _selectedGrade = -1;
};
