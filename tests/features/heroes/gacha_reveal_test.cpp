#include "design/core/heroes/design_character.h"
#include "design/table_manager.h"
#include "features/gacha/gacha_manager.h"
#include "features/heroes/popup_character_10_gacha_result.h"
#include "features/heroes/popup_character_get.h"
#include "model/character.h"
#include "net/content/data_container.h"
#include "platform/desktop/rasteriser.h"
#include "platform/engine/engine.h"
#include "platform/packages/asset.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/rewards.h"
#include "state/records/shop.h"
#include "support/draws.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kGachaId = 102;

/// A scene with nothing in it, to leave the one that the arrivals were entered in.
struct Elsewhere : Component {};
REGISTER_SCENE("Elsewhere", Elsewhere);

/// A pull of three heroes: a known one, then two that are new.

class GachaReveal : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Inventory& inventory = Inventory::Instance();
        inventory.Clear();
        GameData& account = GameData::Instance();
        account._gachaResultList.Clear();
        account._gachaId = kGachaId;
        for (const auto& [idx, designId, isNew] : {std::tuple(11, 1, false), {12, 2, true}, {13, 13, true}}) {
            auto hero = Character::Create(designId, 1, 1);
            hero->_idx = idx;
            inventory.AddCharacter(hero);
            auto row = MakeShared<GachaCharacterParamOutputData>();
            row->_idx = idx;
            row->_characterId = designId;
            row->_isNew = isNew;
            account._gachaResultList.Set(idx, row);
        }
        Group(5, 1);
    }

    /// The pulled gacha, with its limit, and the pulls of it so far.
    static GachaGroup& Group(int limit, int bought, int stepGroup = 0) {
        auto group = MakeShared<GachaGroup>();
        group->_idx = kGachaId;
        group->_limitCount = limit;
        group->_stepGroup = stepGroup;
        group->_step = 1;
        group->_stepCompleteValue = 1;
        group->_neededItemIds = {2};
        group->_neededPrices = {900};
        GachaManager::Instance().SetGachaGroupList({group}, true);
        auto record = MakeShared<GetGatchaBuyCountData>();
        record->_gatchaId = kGachaId;
        record->_buyCount = bought;
        record->_stepCompleteValue = 1;
        List<Shared<GetGatchaBuyCountData>> records;
        if (bought > 0) records.Add(record);
        Inventory::Instance().AddGachaBuyCount(records);
        return *group;
    }

    static Node& Card(const PopupCharacter10GachaResult& reveal, int slot) {
        return reveal.Find(Format("Cards/card_axis{0:00}", slot));
    }
    static bool IsShown(const PopupBase& popup, std::string_view path) {
        const Node* node = popup.TryFind(path);
        return node && node->IsActiveInHierarchy();
    }
    /// Closes the arrival that is open, once it offers its way on.
    static void CloseArrival() {
        auto* arrival = Popups().GetPopupScript<PopupCharacterGet>();
        ASSERT_NE(arrival, nullptr);
        RunSeconds(1.5f);
        Tap(arrival->Find("Close"));
        RunFrames(2);
    }
};

TEST_F(GachaReveal, DealsThenTurnsByHandOrAllTogetherPausingAtEachNewHero) {
    auto& reveal = Popups().Show<PopupCharacter10GachaResult>(PopupAnimation::None, false);
    reveal.InitPopup();
    RunFrames(1);
    EXPECT_FALSE(Card(reveal, 1).IsActive());
    EXPECT_FALSE(IsShown(reveal, "AllOpen"));

    // Dealing: a slot every 0.1 s, and a tap on a dealt card does nothing until all are dealt.
    RunSeconds(0.15f);
    ASSERT_TRUE(Card(reveal, 1).IsActive());
    EXPECT_FALSE(Card(reveal, 3).IsActive());
    EXPECT_TRUE(reveal.IsDealing());
    Tap(Card(reveal, 1));
    EXPECT_EQ(reveal.FaceDownCount(), 3);
    RunSeconds(0.3f);
    EXPECT_FALSE(reveal.IsDealing());
    EXPECT_TRUE(IsShown(reveal, "AllOpen"));

    // A tap turns the known hero, with no arrival.
    Tap(Card(reveal, 1));
    RunFrames(1);
    EXPECT_EQ(reveal.FaceDownCount(), 2);
    EXPECT_NE(Card(reveal, 1).TryFind("Prefab_Fx_10gotcha_1"), nullptr);
    EXPECT_EQ(Popups().GetPopupScript<PopupCharacterGet>(), nullptr);

    // All together: the next card turns 0.15 s later, and the new hero's arrival holds the rest.
    Tap(reveal.Find("AllOpen"));
    EXPECT_TRUE(reveal.IsLoopingOpen());
    EXPECT_FALSE(IsShown(reveal, "AllOpen"));
    RunSeconds(0.2f);
    EXPECT_EQ(reveal.FaceDownCount(), 1);
    RunSeconds(2);
    EXPECT_EQ(reveal.FaceDownCount(), 1);

    // Closing it turns the next at once; with the last card turned the reveal ends, under that hero's arrival.
    CloseArrival();
    EXPECT_EQ(reveal.FaceDownCount(), 0);
    EXPECT_NE(Popups().GetPopupScript<PopupCharacterGet>(), nullptr);
    EXPECT_FALSE(reveal.IsLoopingOpen());
    CloseArrival();
    EXPECT_EQ(Popups().GetPopupScript<PopupCharacterGet>(), nullptr);
    EXPECT_TRUE(IsShown(reveal, "Onemore"));
    EXPECT_TRUE(IsShown(reveal, "Close"));
    EXPECT_FALSE(IsShown(reveal, "Close1btn"));
    EXPECT_FALSE(IsShown(reveal, "RewardBtn"));
}

// The queue of arrivals outlives a scene change; each leaves it by its own "Close", and the next follows.
TEST_F(GachaReveal, ArrivalsWaitThroughASceneChangeAndLeaveOnlyByClose) {
    const List<Shared<BaseObject>> heroes{Inventory::Instance().GetCharacterData(12),
                                          Inventory::Instance().GetCharacterData(13)};
    Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(heroes, false);
    const Wait elsewhere = Engine::Instance().LoadScene("Elsewhere");
    RunFrames(2);
    ASSERT_TRUE(elsewhere.isOver());
    EXPECT_EQ(Popups().GetPopupScript<PopupCharacterGet>(), nullptr);
    ASSERT_EQ(PopupCharacterGet::Queue().Count(), 2);

    Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(List<Shared<BaseObject>>{}, false);
    EXPECT_EQ(PopupCharacterGet::Queue(), heroes) << "reopening shows the waiting arrival again";
    CloseArrival();
    EXPECT_NE(Popups().GetPopupScript<PopupCharacterGet>(), nullptr);
    EXPECT_EQ(PopupCharacterGet::Queue(), List<Shared<BaseObject>>{heroes[1]});
    RunSeconds(3);  // the next comes in with its flourish
    CloseArrival();
    EXPECT_TRUE(PopupCharacterGet::Queue().empty());
}

TEST_F(GachaReveal, ABonusIsLookedAtBeforeTheWayOnShows) {
    Group(5, 1)._itemIds = "2001";
    auto& reveal = Popups().Show<PopupCharacter10GachaResult>(PopupAnimation::None, false);
    reveal.InitPopup({Inventory::Instance().GetCharacterData(11)});
    RunSeconds(0.3f);
    Tap(reveal.Find("AllOpen"));
    RunSeconds(0.3f);
    EXPECT_TRUE(IsShown(reveal, "RewardBtn"));
    EXPECT_FALSE(IsShown(reveal, "Onemore"));
    EXPECT_FALSE(IsShown(reveal, "Close1btn"));
    reveal.OnBtnShow();
    EXPECT_FALSE(IsShown(reveal, "RewardBtn"));
    EXPECT_TRUE(IsShown(reveal, "Onemore"));
}

TEST_F(GachaReveal, OneMoreIsOfferedUntilTheLimitAndOnlyWhileTheStepIsOnSale) {
    struct Case {
        int limit, bought, stepGroup;
        bool isOffered;
    };
    for (const Case& c : {Case{5, 1, 0, true},
                          {5, 5, 0, false},
                          {0, 0, 0, true},
                          {0, 1, 0, false},  // a record with no limit counts as reached
                          {2, 1, 3, true},   // the step is still on sale
                          {1, 1, 3, false}}) {
        EXPECT_EQ(GachaRevealBase::IsOneMoreOffered(Group(c.limit, c.bought, c.stepGroup)), c.isOffered)
            << c.limit << " " << c.bought << " " << c.stepGroup;
    }
    // The cost check alone lets a pull with no limit through, and refuses one at its limit.
    GameData::Instance().cash = 1000;
    EXPECT_TRUE(GachaRevealBase::gachaCheck(Group(0, 1), 2, 900));
    EXPECT_FALSE(GachaRevealBase::gachaCheck(Group(5, 5), 2, 900));
    GameData::Instance().cash = 100;
    EXPECT_FALSE(GachaRevealBase::gachaCheck(Group(5, 1), 2, 900));
}

// A revealed figure, drawn against the popup's "BG", stands over its plate and under its name, in the shop's reveal
// and in the tavern's.
TEST_F(GachaReveal, AFigureStandsOverItsPlateAndUnderItsName) {
    const auto expectInOrder = [](const PopupBase& reveal, std::string_view where) {
        Node& effect = reveal.Find("Cards/card_axis01/Prefab_Fx_10gotcha_1");
        const int plate = FirstDrawn(effect.Find("Plate"));
        const int figure = FirstDrawn(effect.Find("center_axis"));
        const int name = FirstDrawn(effect.Find("Info"));
        EXPECT_LT(plate, figure) << where;
        EXPECT_LT(figure, name) << where;
    };
    auto& shop = Popups().Show<PopupCharacter10GachaResult>(PopupAnimation::None, false);
    shop.InitPopup();
    RunSeconds(0.5f);
    Tap(Card(shop, 1));
    RunSeconds(1);
    expectInOrder(shop, "shop");
    Popups().CloseAllPopup();
    Settle();

    auto& tavern = Popups().Show<PopupCharacter10GachaResultPub>(PopupAnimation::None, false);
    tavern.InitPopupPub({Inventory::Instance().GetCharacterData(11)});
    RunSeconds(1);
    expectInOrder(tavern, "tavern");
    Popups().CloseAllPopup();
    Settle();
}

// A reveal plate's particle effect takes the hero's effect size times the popup's own scale, axis by axis, in the
// shop's reveal and in the tavern's.
TEST_F(GachaReveal, AParticleEffectScalesWithThePopupOnEachAxis) {
    constexpr const char* kPlate = R"(<Node size='190,230'>
        <Node name='center_axis'/>
        <Column name='Info'><Label name='CharacterName'/><Sprite name='ClassIcon'/><Label name='ClassName'/></Column>
        <Node name='effect2'/>
    </Node>)";
    DataContainer::Instance().AddData("Prefab/Object/Prefab_Fx_10gotcha_1",
                                      DecodeAsset(kPlate, "Prefab_Fx_10gotcha_1.layout"));
    Tables().GetDesignCharacter(1)->_effectSize = 2;
    const Vec3 popupScale{1.5f, 0.5f, 0.25f};
    const Vec3 expected{3, 1, 0.5f};
    const auto particlesOf = [](const PopupBase& reveal) -> const Node& {
        return reveal.Find("Cards/card_axis01/Prefab_Fx_10gotcha_1/effect2");
    };

    auto& shop = Popups().Show<PopupCharacter10GachaResult>(PopupAnimation::None, false);
    shop.GetNode().SetScale(popupScale);
    shop.InitPopup();
    RunSeconds(0.5f);
    Tap(Card(shop, 1));
    EXPECT_EQ(particlesOf(shop).Scale(), expected) << "shop";
    Popups().CloseAllPopup();
    Settle();

    auto& tavern = Popups().Show<PopupCharacter10GachaResultPub>(PopupAnimation::None, false);
    tavern.GetNode().SetScale(popupScale);
    tavern.InitPopupPub({Inventory::Instance().GetCharacterData(11)});
    RunFrames(1);
    EXPECT_EQ(particlesOf(tavern).Scale(), expected) << "tavern";
}

// The arrival's flourish is scaled by 360 on every axis, and its rig places its parts at the inverse: on screen the
// crest and the ring are drawn at their designed 130 and 240 while they stand still.
TEST_F(GachaReveal, TheArrivalFlourishIsScaledBy360AndDrawnAtItsDesignedSize) {
    Popups()
        .Show<PopupCharacterGet>(PopupAnimation::None, false)
        .InitPopup(List<Shared<BaseObject>>{Inventory::Instance().GetCharacterData(12)}, true);
    auto* flourish = Popups().GetPopupScript<PopupCharacterGetFx>();
    ASSERT_NE(flourish, nullptr);
    EXPECT_EQ(flourish->Find("FxCharacterGet").Scale(), (Vec3{360, 360, 360}));

    RunSeconds(1);  // both hold their size from 0.85 s to 1.2 s
    DrawList list;
    DrawScene(list);
    OrderedMap<std::string, float> drawnSizes;
    for (const DrawList::Command& command : list.Commands()) {
        const auto* sprite = std::get_if<DrawSprite>(&command);
        if (!sprite || !sprite->art) continue;
        const Affine& transform = sprite->transform;
        const float scale =
            std::sqrt(std::abs(transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x));
        drawnSizes.Set(sprite->art->name, sprite->box.Size().x * scale);
    }
    for (const auto& [sprite, size] : {std::pair("laurel-crown#FFE6A0", 130.0f), {"star-swirl#FFE6A0", 240.0f}}) {
        ASSERT_TRUE(drawnSizes.Contains(sprite)) << sprite;
        EXPECT_NEAR(drawnSizes.Get(sprite), size, 0.5f) << sprite;
    }
}

// Over the whole flourish each of its parts is rasterised at a few sizes, not anew at each frame: the three parts
// larger than 200 px are stepped as large art is, and the crest in the small steps, so the 1.4 s of it make few
// textures.
TEST_F(GachaReveal, TheArrivalFlourishIsRasterisedAtAFewSizesAndNotAtEachFrame) {
    Popups()
        .Show<PopupCharacterGet>(PopupAnimation::None, false)
        .InitPopup(List<Shared<BaseObject>>{Inventory::Instance().GetCharacterData(12)}, true);
    // One rasteriser for each sprite of the flourish, which keeps every texture it makes.
    OrderedMap<std::string, Shared<OffscreenRasteriser>> rasterisers;
    for (const char* sprite : {"sunbeams#7A5A20", "circle-sparks#EBC26A", "star-swirl#FFE6A0", "laurel-crown#FFE6A0"}) {
        auto rasteriser = MakeShared<OffscreenRasteriser>(Vec2{kScreenWidth, kScreenHeight});
        rasteriser->Raster().SetDrawsPixels(false);
        rasteriser->Raster().Textures().SetBudget({.pixels = std::int64_t{1} << 40, .textures = 100'000});
        rasterisers.Set(sprite, rasteriser);
    }
    int frames = 0;
    while (Popups().GetPopupScript<PopupCharacterGetFx>()) {
        ASSERT_LT(++frames, 120) << "the flourish lasts 1.4 s";
        DrawList scene;
        DrawScene(scene);
        OrderedMap<std::string, DrawList> lists;
        for (const DrawList::Command& command : scene.Commands()) {
            const auto* sprite = std::get_if<DrawSprite>(&command);
            if (sprite && sprite->art && rasterisers.Contains(sprite->art->name)) {
                lists.GetOrAdd(sprite->art->name).Add(*sprite);
            }
        }
        for (const auto& [sprite, list] : lists) rasterisers.At(sprite)->Draw(list);
        RunFrames(1);
    }
    EXPECT_GT(frames, 80);
    for (const auto& [sprite, most] : {std::pair("sunbeams#7A5A20", 5),
                                       {"circle-sparks#EBC26A", 5},
                                       {"star-swirl#FFE6A0", 5},
                                       {"laurel-crown#FFE6A0", 27}}) {
        const std::size_t made = rasterisers.At(sprite)->Raster().Textures().Count();
        EXPECT_GE(made, 1u) << sprite;
        EXPECT_LE(made, static_cast<std::size_t>(most)) << sprite;
    }
}

}  // namespace
