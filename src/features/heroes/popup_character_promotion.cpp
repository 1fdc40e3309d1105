/*
 * Lets the player pick how many grades to raise a hero and sends one request for the whole climb.
 * _before is the hero as owned, and _after is a second hero object whose grade is moved up and
 * down as the target, so gains and costs are read from the pair. Message turns button names into
 * steps, and a new target goes through ChangeAfterGrade, which redraws the stats and then the
 * cost. Promote builds the list of steps afresh, tests it in two ways and only then sends.
 */
#include "features/heroes/popup_character_promotion.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/table_manager.h"
#include "features/heroes/growth_endpoints.h"
#include "features/heroes/popup_character_info.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// The first word is the idx of an owned hero. _after has to be an object of its own, since
// choosing a target writes to its grade.
REGISTER_POPUP_WITH(PopupCharacterPromotion, [](PopupCharacterPromotion& popup, const auto& words) {
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(ParseLong(words[0]));
    popup.InitPopup(hero, hero->getNextGradeCharacter());
});

namespace {

constexpr int kTextLowestTarget = 53700;
constexpr int kTextHighestTarget = 53701;
constexpr int kTextStepShort = 53704;

}  // namespace

// Starts one above the hero's own grade and includes the target: a hero at 3 with target 6 gives
// the rows for 4, 5 and 6. A target at or below the hero's grade gives an empty list.
List<PopupCharacterPromotion::Promotion> PopupCharacterPromotion::PromotionList(const Character& before,
                                                                                int targetGrade) {
    List<Promotion> steps;
    for (int grade = before._grade + 1; grade <= targetGrade; ++grade) {
        const auto row = Tables().GetGradePromotion(before.getDesignData()->_promotionType, grade);
        // A gap drops the steps already gathered as well, because a shorter list would price fewer
        // grades than the target asks for.
        if (!row) return {};
        steps.Add(row);
    }
    return steps;
}

// Stops at the first step that fails, so later ones are not tested. A result of 0 does not mean
// the climb as a whole can be paid: with 15 held and two steps of 10 each, both pass alone but
// together need 20.
int PopupCharacterPromotion::FirstShortStep(const List<Promotion>& steps, CheckConsumeCharacterPromotion& check) {
    for (const Promotion& step : steps) {
        check.initOnlyScript({step});
        if (!check.CanPay()) return step->_grade;
    }
    return 0;
}

void PopupCharacterPromotion::InitPopup(const Shared<Character>& before, const Shared<Character>& after) {
    _before = before;
    _after = after;
    ShowHeroCard(Find("Info/BeforeCard/PositionCharacterCard"), before, CardType::Character_Promotion)
        .GetNode()
        .SetName("BeforeCharacterCard");
    ShowHeroCard(Find("Info/AfterCard/PositionCharacterCard"), after, CardType::Character_Promotion)
        .GetNode()
        .SetName("AfterCharacterCard");
    // _selectedGrade and _after->_grade hold the same number from here on; ChangeAfterGrade writes
    // both.
    _selectedGrade = after->_grade;
    UpdateCharacterInfo();
    UpdateCondition();
}

void PopupCharacterPromotion::UpdateCharacterInfo() {
    const Character& b = *_before;
    const Character& a = *_after;
    ShowHeroCard(Find("Info/BeforeCard/PositionCharacterCard"), _before, CardType::Character_Promotion);
    ShowHeroCard(Find("Info/AfterCard/PositionCharacterCard"), _after, CardType::Character_Promotion);
    SetText("Info/Name", b.getName());
    const View info = Find("Info/PromotionInfo");
    for (const auto& [row, before, after] : {std::tuple{"MaxLevel", b.getMaxLevel(), a.getMaxLevel()},
                                             {"ItemSlot", b.getMaxItemSlot(), a.getMaxItemSlot()},
                                             {"SkillSlot", b.getMaxSkillSlot(), a.getMaxSkillSlot()}}) {
        info.SetText(Format("{0}/Label1", row), Format("{0}", before));
        info.SetText(Format("{0}/Label2", row), Format("{0}", after));
    }
    // The two labels filled from this are named for the job but show the name of the grade, or
    // nothing when the grade has no design row.
    const auto gradeName = [](const Character& hero) {
        const auto grade = Tables().GetDesignCharacterGrade(hero._grade);
        return grade ? Tables().String(grade->_name) : std::string();
    };
    info.SetText("BeforeJobLabel", gradeName(b));
    info.SetText("AfterJobLabel", gradeName(a));

    // Shows the three gains as one sum, with the parts in the detail line. Their order must match
    // the placeholders of the detail text.
    const auto write = [&](int nameId, std::int64_t gain, int detailId, std::int64_t d1, std::int64_t d2,
                           std::int64_t d3) {
        info.SetText("StatLabel", Tables().String(nameId));
        info.SetText("StatLabel/Stat", Format(Tables().String(Texts::kPlus), gain));
        info.SetText("StatDetail/Label", Format(Tables().String(detailId), d1, d2, d3));
    };
    // The job type decides which three stats count. For type 1, gains of 30 hp, 6 attack and 4
    // defence show as 40. An unlisted type writes nothing and leaves the stat labels as they were.
    switch (b.getDesignCharacterJob()->_type) {
    case 1: {
        const std::int64_t hp = a.getHp() - b.getHp(), attack = a.getAttack() - b.getAttack(),
                           defence = a.getDefense() - b.getDefense();
        write(52692, hp + attack + defence, a.getAttackType() == 1 ? 103013 : 103014, hp, attack, defence);
        break;
    }
    case 2: {
        const int mobility = a.getMobility() - b.getMobility(), luck = a.getLucky() - b.getLucky(),
                  search = a.getSearch() - b.getSearch();
        write(52693, mobility + luck + search, 103015, mobility, luck, search);
        break;
    }
    case 3: {
        const int produce = a.getProduce() - b.getProduce(), excavate = a.getExcavate() - b.getExcavate(),
                  transport = a.getTransport() - b.getTransport();
        write(52694, produce + excavate + transport, 103016, produce, excavate, transport);
        break;
    }
    default: break;
    }
}

// Reads the target from _after, so the grade must be set before this runs. The check on screen
// gets the target's own promotion together with every step on the way.
void PopupCharacterPromotion::UpdateCondition() {
    const List<Promotion> steps = PromotionList(*_before, _after->_grade);
    Find<CheckConsumeCharacterPromotion>("Condition/ConsumeCondition").init(_after->getGradePromotion(), this, steps);
    const auto grade = Tables().GetDesignCharacterGrade(_after->_grade);
    SetText("Condition/GradeSellect/ConditionLabel", grade ? Tables().String(grade->_name) : "");
}

// Does not test the range itself: Message does that before calling. The grade is written first
// because both updates read it from _after.
void PopupCharacterPromotion::ChangeAfterGrade(int selectGrade) {
    _selectedGrade = selectGrade;
    _after->_grade = selectGrade;
    UpdateCharacterInfo();
    UpdateCondition();
}

void PopupCharacterPromotion::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "LevelUp") {
        // The upper limit is the table itself: from a target of 5, the step up needs a row for
        // grade 6.
        const auto next = Tables().GetGradePromotion(_before->getDesignData()->_promotionType, _selectedGrade + 1);
        return next ? ChangeAfterGrade(_selectedGrade + 1) : ToastCenter(kTextHighestTarget);
    }
    if (name == "LevelDown") {
        // The target stays at least one above the hero: with the hero at 3, a target of 5 can go
        // down to 4, but 4 cannot go down.
        return _after->_grade != _before->_grade + 1 ? ChangeAfterGrade(_selectedGrade - 1)
                                                     : ToastCenter(kTextLowestTarget);
    }
    if (name == "Close") {
        if (auto* info = Popups().GetPopupScript<PopupCharacterInfo>()) info->getCharacterList().initList(false, false);
        return Close();
    }
    if (name == "Promotion") Promote(button);
}

void PopupCharacterPromotion::Promote(Button& button) {
    const List<Promotion> steps = PromotionList(*_before, _after->_grade);
    // A check that only tests, apart from the one on screen: first for each step alone, then for all of them.
    CheckConsumeCharacterPromotion& check = GetNode().GetOrAdd<CheckConsumeCharacterPromotion>();
    // Steps are tested alone first so that the message can name the grade that falls short; the
    // test of the sum can only say that the cost is not met.
    if (const int shortGrade = FirstShortStep(steps, check); shortGrade != 0) {
        const auto grade = Tables().GetDesignCharacterGrade(shortGrade);
        return ToastCenter(Format(Tables().String(kTextStepShort), grade ? Tables().String(grade->_name) : ""));
    }
    Find<CheckConsumeCharacterPromotion>("Condition/ConsumeCondition").init(_after->getGradePromotion(), this, steps);
    // The loop above left the check set up for a single step, so it needs the full list before
    // CanPay can answer for the sum.
    check.initOnlyScript(steps);
    if (!check.CanPay()) return ToastCenter(Texts::kCannotPay);
    SendRequest<WWWPromotionCharacter>(
        [&](auto& input) {
            input._idx = _before->_idx;
            input._characterId = _before->_designId;
            input._level = _before->_level;
            input._grade = _before->_grade;
            input._targetGrade = _after->_grade;
        },
        &button);
}
