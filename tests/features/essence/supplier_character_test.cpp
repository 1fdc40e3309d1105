#include "app/scene_director.h"
#include "features/essence/popup_supplier_character.h"
#include "model/character.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "support/game/screens.h"
#include "ui/cards/character_card.h"
#include "ui/cards/lists/character_list.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace supplier_character {

/// The producer picker of an essence without a producer, over one new hero.
class ProducerPicker : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        _hero = Character::Create(1);
        _hero->_idx = 11;
        _hero->_isNew = true;
        Inventory::Instance()._characterList.Set(_hero->_idx, _hero);
        auto essence = MakeShared<Essence>();
        essence->_idx = 5;
        essence->_essenceId = 1;
        _popup = &Popups().Show<PopupSupplierCharacter>(PopupAnimation::None, false);
        _popup->InitPopup(essence);
    }

    Shared<Character> _hero;
    PopupSupplierCharacter* _popup = nullptr;
};

// Without a pick the stat rows stay, with no values in them.
TEST_F(ProducerPicker, WithoutAPickTheStatRowsShowNoValues) {
    EXPECT_TRUE(_popup->Find("Info/NoHero").IsActive());
    EXPECT_TRUE(_popup->Find("Info/Stat").IsActive());
    for (int row = 1; row <= 3; ++row) {
        EXPECT_FALSE(_popup->Find(Format("Info/Stat/StatName{0}/Stat{0}", row)).IsActive()) << row;
        EXPECT_FALSE(_popup->Find(Format("Info/Stat/StatName{0}/PlusStat{0}", row)).IsActive()) << row;
    }
}

// The list shows the heroes' new marks, and the heroes it has shown are new no longer.
TEST_F(ProducerPicker, TheHeroesShownAreNewNoLonger) {
    _popup->CloseNow();
    RunFrames(2);
    EXPECT_FALSE(_hero->_isNew);
}

// The picker draws the hero picked in it, and a change of that hero elsewhere is not drawn again in it.
TEST_F(ProducerPicker, AHeroChangedElsewhereIsNotDrawnAgain) {
    constexpr int kSteward = 10;
    const auto steward = Character::Create(kSteward);
    steward->_idx = 12;
    Inventory::Instance()._characterList.Set(steward->_idx, steward);
    auto essence = MakeShared<Essence>();
    essence->_idx = 5;
    essence->_essenceId = 1;
    _popup->InitPopup(essence);
    Settle();
    const BaseCard* listed = _popup->GetNode().TryGetInChildren<CharacterList>()->FindBaseCard(steward->_idx);
    ASSERT_TRUE(listed);
    TapSettled(listed->_btn->GetNode());
    ASSERT_FALSE(_popup->Find("Info/NoHero").IsActive());
    const auto level = [&] {
        return _popup->Find("Info/Card").TryGetInChildren<CharacterCard>()->GetNode().Find<Label>("On/Lv").Text();
    };
    const std::string shown = level();
    ++steward->_level;
    SceneDirector::Instance().UpdateCharacterInfo(steward->_idx);
    EXPECT_EQ(level(), shown);
}

}  // namespace supplier_character
}  // namespace
