#include "design/feature/essence/design_new_essence_production.h"
#include "design/feature/town/design_town.h"
#include "design/lookup/essence_lookups.h"
#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_info.h"
#include "model/character.h"
#include "state/inventory.h"
#include "state/records/new_essence.h"
#include "state/records/town.h"
#include "state/records/world_camp.h"
#include "support/game/screens.h"
#include "ui/cards/lists/character_list.h"
#include "ui/popup/popup_manager.h"

namespace {

// A design text that carries a colour of its own.
constexpr int kColouredName = 68201;
constexpr int kHeroes = 20;

class HeroLocation : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Inventory::Instance().Clear();
        for (std::int64_t idx = 1; idx <= kHeroes; ++idx) {
            const auto hero = Character::Create(1, 1);
            hero->_idx = idx;
            Inventory::Instance().AddCharacter(hero);
        }
    }
    void TearDown() override {
        Popups().CloseAllPopup();
        Inventory::Instance().Clear();
    }

    static PopupCharacterInfo& Open() {
        auto& popup = Popups().Show<PopupCharacterInfo>(PopupAnimation::None);
        popup.InitPopup(false);
        Settle();
        return popup;
    }
    static const std::string& Location(const PopupCharacterInfo& popup) {
        return popup.Find<Label>("Info/TopLabel/Location").Text();
    }
};

// Place names come from the design tables and keep their own markup, linked or not.
TEST_F(HeroLocation, PlaceNamesAreShownAsTheTablesWriteThem) {
    const std::string coloured = Tables().String(kColouredName);
    auto& town = *Inventory::Instance().GetTownState(false);
    town._townId = 1;
    town._charSlot1 = 1;
    Tables().GetTown(1)->_name = kColouredName;
    PopupCharacterInfo& popup = Open();
    EXPECT_EQ(Location(popup), "[u][url=0,0]" + coloured + "[/url][/u]");

    town._charSlot1 = 0;
    const auto sanctum = MakeShared<NewEssenceData>();
    sanctum->_idx = 5;
    sanctum->_essenceId = 1;
    sanctum->_userList.Add(MakeShared<NewEssenceUser>(GameData::Instance()._userId, 1, 1, 0, 0, 0, 0));
    Inventory::Instance()._newEssenceList.Set(5, sanctum);
    Tables().getNewEssenceProduction(1)->_name = kColouredName;
    popup.UpdateCharacterInfo(0);
    EXPECT_EQ(Location(popup), coloured);
}

// A recall that finds the hero nowhere any more reloads the list from its start, with nothing selected.
TEST_F(HeroLocation, ARecallOfAHeroWhoLeftReloadsTheListFromTheTop) {
    auto& town = *Inventory::Instance().GetTownState(false);
    town._townId = 1;
    town._charSlot1 = 1;
    PopupCharacterInfo& popup = Open();
    CharacterList& list = popup.getCharacterList();
    ASSERT_EQ(list.GetSelectedDictionary().Count(), 1);
    ScrollView& scroll = list.getScrollView();
    scroll.SetScrollAmount({0, 1});
    ASSERT_NE(scroll.ScrollAmount(), Vec2{}) << "the heroes must overflow their list";

    town._charSlot1 = 0;  // The hero has left since the screen was drawn.
    popup.Message(popup.Find<Button>("Info/TopLabel/CancelBtn"));
    EXPECT_EQ(scroll.ScrollAmount(), Vec2{});
    EXPECT_EQ(list.GetSelectedDictionary().Count(), 0);
    EXPECT_FALSE(popup.Find("Info/TopLabel/CancelBtn").IsActive());
}

// The recall tells the player where from as soon as it is sent, before any answer.
TEST_F(HeroLocation, ATownRecallIsToldAsItIsSent) {
    auto& town = *Inventory::Instance().GetTownState(false);
    town._townId = 1;
    town._charSlot1 = 1;
    PopupCharacterInfo& popup = Open();
    popup.Message(popup.Find<Button>("Info/TopLabel/CancelBtn"));
    EXPECT_EQ(ToastText(), Format(Tables().String(52741), Tables().String(Tables().GetTown(1)->_name)));
}

// A recall from a camp takes the hero off the camp's own list as it asks, before any answer.
TEST_F(HeroLocation, ACampRecallTakesTheHeroOffTheCampsListAsItAsks) {
    const auto camp = MakeShared<WorldCamp>();
    camp->_campIdx = 3;
    camp->_campId = 1;
    camp->_worldId = 1;
    camp->_characterIdxs = {1, 7};
    Inventory::Instance()._campList.Set(camp->_worldId, camp);
    PopupCharacterInfo& popup = Open();
    popup.Message(popup.Find<Button>("Info/TopLabel/CancelBtn"));
    EXPECT_EQ(camp->_characterIdxs, (List<std::int64_t>{7}));
}

}  // namespace
