#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/skins/popup_skin_inventory.h"
#include "features/skins/popup_skin_shop.h"
#include "features/skins/skin_looks.h"
#include "features/skins/skin_manager.h"
#include "support/game/screens.h"
#include "support/layouts.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

namespace {

using SkinShopScreens = ScreenTest;

/// The sample's winter outfit, on sale without end.
constexpr int kWinterRow = 4102;

TEST_F(SkinShopScreens, TheConfirmationCountsDownUnlessTheSaleEndsAfterTheYear2400) {
    const auto row = Tables().getShop(kWinterRow);
    ASSERT_NE(row, nullptr);
    const DateTime saved = row->_endTime;
    for (const auto& [end, isCounted] :
         {std::pair{DateTime(2400, 12, 31, 0, 0), true}, {DateTime(2401, 1, 1), false}}) {
        row->_endTime = end;
        auto& confirm = Popups().Show<PopupSkinShopConfirm>(PopupAnimation::None, false);
        confirm.InitPopup(kWinterRow);
        EXPECT_EQ(confirm.Find<Label>("TimeLabel").Text().empty(), !isCounted) << end.Year();
        confirm.CloseNow();
        Settle();
    }
    row->_endTime = saved;
}

// The offer draws the hero's card in the frame of its job grade at the first grade, and no backdrop of the hero's.
TEST_F(SkinShopScreens, TheConfirmationFramesTheHeroCardOnNoBackdropOfTheHeros) {
    const auto hero = DisplayHero(SkinOfShopRow(*Tables().getShop(kWinterRow))->_characterId);
    // A backdrop of the hero's own, unlike the plate that the layout lays under the frame.
    std::string& ownBackdrop = hero->getDesignData()->_backgroundImage;
    const std::string saved = std::exchange(ownBackdrop, "castle#3A4456");
    Node& stand = BuildLayout(
        "<Node><Sprite name='CharacterBack' sprite='white'/><Sprite name='FameTag' sprite='white'/></Node>");
    const std::string backdrop = ShowHeroBackdrop(View(stand), *hero).SpriteName();
    const std::string frame = stand.Find<Sprite>("FameTag").SpriteName();

    auto& confirm = Popups().Show<PopupSkinShopConfirm>(PopupAnimation::None, false);
    confirm.InitPopup(kWinterRow);
    EXPECT_EQ(confirm.Find<Sprite>("Info/FameTag").SpriteName(), frame);
    for (const Sprite* sprite : confirm.GetNode().GetAllInChildren<Sprite>())
        EXPECT_NE(sprite->SpriteName(), backdrop) << sprite->GetNode().Path();
    confirm.CloseNow();
    Settle();
    ownBackdrop = saved;
}

// The inventory and the offer both show the hero's own card beside the outfit, not the outfit's picture.
TEST_F(SkinShopScreens, TheHeroCardBesideAnOutfitShowsTheHeroInNoOutfit) {
    const auto skin = SkinOfShopRow(*Tables().getShop(kWinterRow));
    ASSERT_NE(skin, nullptr);
    Node& plain = CardIn<ItemCharacterCard>(BuildLayout("<Node name='Card' size='96,96'/>")).GetNode();
    plain.Get<ItemCharacterCard>().setCard(DisplayItem(HeroCardItemId(skin->_characterId)), CardType::Item_Normal, 0,
                                           false, nullptr);
    const std::string own = plain.Find<Sprite>("On/Image").SpriteName();
    ASSERT_NE(own, skin->_miniImage);  // the outfit has a picture of its own
    SkinManager::Instance().AddSkin(skin->_id);

    auto& inventory = Popups().Show<PopupSkinInventory>(PopupAnimation::None, false);
    inventory.InitPopup();
    TapSettled(inventory.Find(Format("List/ScrollView/Grid/{0}", skin->_id)));
    ASSERT_EQ(inventory.SelectedSkin(), skin->_id);
    auto& confirm = Popups().Show<PopupSkinShopConfirm>(PopupAnimation::None, false);
    confirm.InitPopup(kWinterRow);
    for (PopupBase* popup : {static_cast<PopupBase*>(&inventory), static_cast<PopupBase*>(&confirm)}) {
        const Node& card = popup->Find("Info/CharacterCard");
        EXPECT_EQ(card.TryFindDeep("Image")->Get<Sprite>().SpriteName(), own) << popup->GetNode().Name();
    }
    confirm.CloseNow();
    inventory.CloseNow();
    Settle();
}

}  // namespace
