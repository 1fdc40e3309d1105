/*
 * Sends the monster requests through Exchange and checks what their replies leave behind in the
 * inventory, the account and the open popups. Where a test needs a particular reply, it gives it
 * to _standIn before the exchange. The tests find their monsters by design id in the fixture's
 * account and read the state again afterwards, since a reply may remove monsters or change them.
 */
#include "features/monsters/monster_endpoints.h"
#include "app/scene_director.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/monsters/popup_monster_get.h"
#include "features/shop/advert_rewards.h"

#include "model/character.h"
#include "model/monster.h"
#include "support/game/account.h"
#include "support/game/screens.h"
#include "support/rules/tables.h"
#include "ui/effects/town_effects.h"
#include "ui/popup/popup_manager.h"

namespace {

// Supplies the tests with an account that already owns monsters, several of them with the same
// design id.
class Roster : public VeteranTest {
protected:
    // Searches the inventory anew on each call and returns a separate list. Indexes taken before
    // an exchange therefore stay usable after their monsters are gone, and a second call shows
    // which are left.
    static List<std::int64_t> IndexesOf(int designId) {
        return Inventory::Instance()
            ._monsterList.Where([&](const auto& monster) { return monster->_designId == designId; })
            .Map([](const auto& monster) { return monster->_idx; });
    }
};

/// A scene that notes the newest toast when an effect popup hands its queue on.
class EffectQueueProbe : public SceneBase {
public:
    // The toast is read at the moment of the call, because a look after the exchange could not
    // tell which of the two came first.
    void NextShowEffect() override { toastThen = NewestToastText(); }
    // Differs from an empty toast text, so a queue that never moved on can be told from one that
    // moved on without a toast.
    std::string toastThen = "not called";
};

TEST_F(Roster, AnAdvertThatIsSpentForTodayIsToldBeforeTheMissedMonsterMovesTheQueueOn) {
    // The probe has to be in the scene before the exchange, since the reply itself moves the queue
    // on.
    auto& probe = Engine::Instance().SceneRoot().AddChild("Probe").Add<EffectQueueProbe>();
    Popups().Show<PopupMonsterGetAds>(PopupAnimation::None);
    _standIn.Tell({"fail", "playAds", "result", "26"});
    Exchange<WWWPlayAds>([](auto& input) { input._type = 6; });
    EXPECT_EQ(probe.toastThen, Tables().String(53583));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::MonsterGet_Ads));
}

// The base goes from level 4 to 6 with two materials. Condition 52 counts both levels, condition
// 70 is met once on the way and condition 71 not at all. The missionValue of 9 lies above these
// counts, so none of the missions reaches its goal here.
TEST_F(Roster, AnEnchantReportsEachThresholdThatItCrosses) {
    LoadTable("DesignMissionList", R"(<Row id="1" groupId="2" stepGroup="1" missionCondition="52" missionValue="9"/>
                                      <Row id="2" groupId="2" stepGroup="1" missionCondition="70" missionValue="9"/>
                                      <Row id="3" groupId="2" stepGroup="1" missionCondition="71" missionValue="9"/>)");
    Tables().CalcGlobalData();
    const List<std::int64_t> wolves = IndexesOf(101);
    const auto base = Inventory::Instance().GetMonsterData(wolves[0]);
    base->_enchantLevel = 4;
    _standIn.Tell({"fail", "missionProgress", "json", R"({"_result":1,"_missionID":101})"});
    Exchange<WWWEnchantMonsterAll>([&](auto& input) {
        input._baseIdx = wolves[0];
        input._materialIdxList = {wolves[1], wolves[2]};
    });
    Run(10);

    EXPECT_EQ(base->_enchantLevel, 6);
    // Three monsters with this design id were there before; the two materials are used up and the
    // base remains.
    EXPECT_EQ(IndexesOf(101).Count(), 1);
    EXPECT_EQ(Inventory::Instance().GetMission(1)->_curValue, 2);
    EXPECT_EQ(Inventory::Instance().GetMission(2)->_curValue, 1);
    // A mission without progress has no entry at all, not one that stands at 0.
    EXPECT_FALSE(Inventory::Instance().GetMission(3));
}

TEST_F(Roster, ASkillEnchantOpensItsEffectAlsoWithoutTheNewLevelsRow) {
    // The reply names a skill id for which the tables have no row, and the effect popup has to
    // open all the same.
    _standIn.Tell({"fail", "enchantMonsterSkill", "json", R"({"_result":1,"_skillId":987654})"});
    Exchange<WWWEnchantMonsterSkill>([&](auto& input) {
        input._index = IndexesOf(101)[0];
        input._skillSlot = input._skillLevel = 1;
    });
    EXPECT_NE(Popups().GetPopupScript<PopupFXSkillEnchant>(), nullptr);
}

TEST_F(Roster, LocksSalesSkillsAndExtensionsReachTheAccount) {
    Inventory& inventory = Inventory::Instance();
    const std::int64_t hero = inventory._characterList.Keys()[0], wolf = IndexesOf(101)[0];
    // Returns a generic filler, so that one body serves the input types of both lock requests. The
    // index is captured by value because the outer call has ended by the time Exchange runs the
    // filler.
    const auto lock = [](std::int64_t idx) {
        return [idx](auto& input) {
            input._type = LockParamInput::eType::eLock;
            input._Idx = idx;
        };
    };
    Exchange<WWWLockCharacter>(lock(hero));
    Exchange<WWWLockMonster>(lock(wolf));
    // The characters are requested again before the checks, so the hero's lock has to hold after
    // that reply too.
    Exchange<WWWGetCharacter>([](auto&) {});
    EXPECT_TRUE(inventory.GetCharacterData(hero)->_isLock);
    EXPECT_TRUE(inventory.GetMonsterData(wolf)->_isLock);

    // A sale pays in the currency that its confirmation names (the monster scenario counts it), not in gold.
    const std::int64_t gold = GameData::Instance().gold;
    Exchange<WWWSellMonster>([&](auto& input) { input._listData = IndexesOf(102); });
    EXPECT_TRUE(IndexesOf(102).empty());
    EXPECT_EQ(GameData::Instance().gold, gold);

    // A skill enchant is stored by the skill screen's result alone: closed, the monster keeps its level.
    for (const int level : {1, 2}) {
        // The closed case has to run first, because nothing in the loop closes the popup again.
        // Level 1 is then not stored and the field stays 0, while level 2 is stored with the popup
        // open.
        const bool isOpen = level == 2;
        if (isOpen) Popups().Show<PopupEnchantSkill>().InitPopup(inventory.GetMonsterData(wolf), 1);
        Exchange<WWWEnchantMonsterSkill>([&](auto& input) {
            input._index = wolf;
            input._skillSlot = 1;
            input._skillLevel = level;
        });
        EXPECT_EQ(inventory.GetMonsterData(wolf)->_skill1EnchantLevel, isOpen ? level : 0);
    }

    Exchange<WWWExtendCharacterStorage>([](auto&) {});
    Exchange<WWWExtendMonsterStorage>([](auto&) {});
    const GameData& account = GameData::Instance();
    EXPECT_EQ(account.getCharacterInventoryMax(), 35);
    EXPECT_EQ(account.getMonsterInventoryMax(), 45);
    // Each of the two extensions costs 20, which leaves 4960 of 5000. The sum of both kinds of
    // cash is compared, so it does not matter which of them paid.
    EXPECT_EQ(account.cash + account.eventCash, 5000 - 2 * 20);
}

}  // namespace
