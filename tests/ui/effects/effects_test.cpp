/*
 * Plays popups and banners over many frames and checks what is on screen and in the inventory on
 * the way. Handles are used where a popup or node goes away during the test, since they turn false
 * once it is gone. The enchant tests share one set-up and read the monster list to see when the
 * materials are used up.
 */
#include "model/monster.h"
#include "platform/animation/clip.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/cards/cards.h"
#include "ui/effects/enchant_effects.h"
#include "ui/hud/banner.h"
#include "ui/popup/popup_manager.h"

namespace {

class EffectTest : public ScreenTest {
protected:
    // Monster 1 is the one enchanted and 2 to 4 are its materials. It already has its final level,
    // 8, so the 5 that the effect starts from is 8 less one for each material.
    static PopupFXCharacterEnchant1& EnchantWithThreeMaterials() {
        for (const std::int64_t idx : {1, 2, 3, 4}) {
            const auto monster = Monster::Create(101, idx == 1 ? 8 : 0, 0);
            monster->_idx = idx;
            Inventory::Instance()._monsterList.Set(idx, monster);
        }
        auto& popup = Popups().Show<PopupFXCharacterEnchant1>();
        popup.InitPopup(EnchantEffect::eType::monster, 1, {2, 3, 4});
        return popup;
    }
};

// Only the effect-only popups skip the popup clips. The celebrations and arrivals come up with the open clip and go
// with the close clip, their own clip playing on a layer of its own.
TEST_F(EffectTest, OnlyTheEffectOnlyPopupsComeAndGoWithoutThePopupClips) {
    // Has no behaviour of its own, so what plays depends on the type alone.
    class Bare : public PopupBase {
        void Message(Button&) override {}
    };
    const struct {
        PopupType type;
        bool isEffectOnly;
    } cases[] = {
        {PopupType::FX_CampConstruct, true},
        {PopupType::CharacterGet, false},
        {PopupType::CharacterGachaResult, false},
        {PopupType::LevelUp, false},
        {PopupType::RankUp, false},
        {PopupType::SupplierGet, false},
        {PopupType::SuppressorUpgrade, false},
        {PopupType::SuppressorGroupUpgrade, false},
    };
    for (const auto& [type, isEffectOnly] : cases) {
        SCOPED_TRACE(EnumName(type));
        auto& popup = Popups().Show<Bare>(type, PopupAnimation::Open, false);
        const Handle<Node> node = popup.GetNode();
        RunFrames(2);
        EXPECT_EQ(node->Get<ClipPlayer>().IsPlaying("Open"), !isEffectOnly);
        Settle();
        popup.Close();
        RunFrames();
        // An effect-only popup is gone one frame after Close; the others are still there, playing
        // their close clip.
        EXPECT_EQ(static_cast<bool>(node), !isEffectOnly);
        if (node) EXPECT_TRUE(node->Get<ClipPlayer>().IsPlaying("Close"));
        Settle();
        EXPECT_FALSE(node);
    }
}

TEST_F(EffectTest, AnEnchantStepsThroughTheLevelsAndThenUsesUpItsMaterials) {
    const Handle<PopupBase> popup = EnchantWithThreeMaterials();
    List<std::string> shown;
    // The bound of 600 frames ends the loop if the popup never closes.
    for (int frame = 0; frame < 600 && popup && popup->IsOpen(); ++frame, RunFrames()) {
        const auto levelIn = [&](const char* holder) {
            return CardIn<MonsterCard>(popup->Find("center_axis").Find(holder))._data->_enchantLevel;
        };
        const std::string levels = Format("{0}>{1}", levelIn("Before"), levelIn("Result"));
        // Only pairs not seen before are noted, so each step appears once however many frames it
        // lasts.
        if (!shown.Contains(levels)) shown.Add(levels);
        ASSERT_EQ(Inventory::Instance()._monsterList.Count(), 4);
    }
    EXPECT_THAT(shown, testing::ElementsAre("5>8", "5>6", "6>7", "7>8"));
    EXPECT_THAT(Inventory::Instance()._monsterList.Keys(), testing::ElementsAre(1));
}

TEST_F(EffectTest, MaterialsLeaveOnlyAtTheEffectsEnd) {
    EnchantWithThreeMaterials();
    // Closed before its end, the effect uses up nothing.
    Popups().CloseAllPopup();
    Settle();
    EXPECT_THAT(Inventory::Instance()._monsterList.Keys(), testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(EffectTest, TheBannerSlidesAwayByItselfAndComesBackOnItsArrow) {
    for (const char* layout : {"Hud/Banner", "Hud/BannerNew"}) {
        Node& banner = Instantiate(layout, &Engine::Instance().SceneRoot());
        RunSeconds(31);
        EXPECT_EQ(banner.Find("BannerMenu").Position().x, -230);
        Tap(*banner.TryFindDeep("Arrow2"));
        Settle();
        EXPECT_EQ(banner.Find("BannerMenu").Position().x, 0);
        banner.DestroyNow();
    }
    // A banner that comes back out later in the login stays until it is sent away.
    Node& again = Instantiate("Hud/Banner", &Engine::Instance().SceneRoot());
    // The same wait moves nothing this time: what holds the banner out outlives the destroyed one.
    // It did not hold BannerNew out, though that came after Hud/Banner had slid away.
    RunSeconds(31);
    EXPECT_EQ(again.Find("BannerMenu").Position().x, 0);
}

}  // namespace
