#include "model/check_delete_object.h"

#include "model_test.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/arena.h"

namespace {

using Warning = CheckDeleteObject::eCheckType;

struct ConfirmingView : ViewHooks {
    void ConfirmDeleteObjects(std::function<void(bool)> answer, const List<Warning>& warnings) override {
        shown = warnings;
        answer(false);
    }
    List<Warning> shown;
};

TEST_F(ModelTest, OnlyValuableObjectsAskBeforeTheyAreUsedUp) {
    const auto& view = ProvideService<ViewHooks, ConfirmingView>();
    std::optional<bool> answer;
    const auto hear = [&](bool goAhead) { answer = goAhead; };

    const auto plain = Character::Create(1, 2);
    plain->_idx = 1;
    plain->_skill6EnchantLevel = 1;
    // True can only come from the check itself, since the view answers false. The null entry is
    // passed over, and the enchant on skill 6 raises no warning.
    CheckDeleteObject::Check(List<Shared<Character>>{plain, nullptr}, Character::Create(1, 2), hear);
    EXPECT_EQ(answer, true);

    const auto monster = Monster::Create(101, 0, 1);
    monster->_idx = 7;
    GameData::Instance()._pvpParty = MakeShared<PvpParty>();
    // The party refers to the monster by its index, so this must equal the 7 set above.
    GameData::Instance()._pvpParty->_monsterIdx1 = 7;
    CheckDeleteObject::Check(CheckDeleteObject::Objects{MakeEquippedHero(), monster, MakeItem(1001, 0, 1)},
                             Character::Create(1), hear);
    EXPECT_EQ(answer, false);
    using enum Warning;
    EXPECT_EQ(view.shown,
              (List<Warning>{magicItem, pvpPartyMonster, overGrade, enchantCharacter, enchantSkillMonster, equipItem}));
}

}  // namespace
