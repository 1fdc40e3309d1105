#include "protocol/heroes/roster_records.h"
#include "protocol/shop/shop_records.h"
#include "protocol/skins/skin_records.h"
#include "state/records/character_record.h"
#include "support/game/stand_in_client.h"

namespace {

constexpr int kOwnedSkin = 901;    // Aldric's, which the veteran owns
constexpr int kIsoldesSkin = 902;  // on sale as row 4102, for thirty thread
constexpr int kIsoldesRow = 4102;

/// The veteran's outfits on a stand-in of its own.
class StandInSkins : public StandInTest {
protected:
    StandInSkins() : StandInTest("veteran", "skins-test") {
        _heroes = Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData;
    }

    List<int> Owned() const { return Post<GetSkinParamOutput>("content/skin/getSkin/", "{}")._list; }
    const GetCharacterPramOutPutData& HeroOf(int characterId) const {
        return *std::ranges::find(_heroes, characterId, &GetCharacterPramOutPutData::_characterId);
    }
    WWWState Wear(std::int64_t heroIdx, int skinId) const {
        ChangeSkinParamInput input;
        input._charIdx = heroIdx;
        input._skinId = skinId;
        return Send<WWWParamOutput>("content/skin/changeSkin/", input)._result;
    }
    WWWState Buy(int shopId) const {
        BuyItemParamInput input;
        input._shopId = shopId;
        input._buyCount = 1;
        return Send<BuyItemParamOutput>("content/item/buyItem/", input)._result;
    }

    List<GetCharacterPramOutPutData> _heroes;
};

TEST_F(StandInSkins, AHeroWearsOnlyAnOwnedSkinOfItsOwn) {
    const auto& aldric = HeroOf(1);
    const auto& isolde = HeroOf(4);
    EXPECT_EQ(Wear(isolde._idx, kOwnedSkin), WWWState::STATE_ERROR);    // another hero's
    EXPECT_EQ(Wear(isolde._idx, kIsoldesSkin), WWWState::STATE_ERROR);  // not owned
    EXPECT_EQ(Wear(42, kOwnedSkin), WWWState::STATE_ERROR);             // no such hero
    EXPECT_EQ(Wear(aldric._idx, 999), WWWState::STATE_ERROR);           // no such skin
    EXPECT_EQ(Wear(aldric._idx, kOwnedSkin), WWWState::STATE_SUCCESS);
    EXPECT_EQ(HeroOf(1)._skinId, 0);  // the list read before
    const auto heroes = Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData;
    EXPECT_EQ(std::ranges::find(heroes, aldric._idx, &GetCharacterPramOutPutData::_idx)->_skinId, kOwnedSkin);
    EXPECT_EQ(Wear(aldric._idx, 0), WWWState::STATE_SUCCESS);
}

TEST_F(StandInSkins, ABoughtSkinIsOwnedOnceAndPaidFor) {
    EXPECT_EQ(Owned(), List<int>{kOwnedSkin});
    EXPECT_EQ(Buy(4101), WWWState::STATE_ERROR);  // owned already, and nothing is taken
    EXPECT_EQ(Buy(kIsoldesRow), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Owned(), (List<int>{kOwnedSkin, kIsoldesSkin}));
    EXPECT_EQ(Buy(kIsoldesRow), WWWState::STATE_ERROR);
    EXPECT_EQ(Wear(HeroOf(4)._idx, kIsoldesSkin), WWWState::STATE_SUCCESS);
    // Thirty thread are left of sixty: the limited outfit's fifty are too many.
    EXPECT_EQ(Buy(4103), WWWState::STATE_ERROR);
}

}  // namespace
