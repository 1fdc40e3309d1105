/*
 * Lets the player try skins on a copy of a hero and sends the outcome when leaving. _selectSkin is
 * the skin being looked at, _copy->_skinId the one put on so far, and _character->_skinId the one
 * to compare with at the end. A click on a row moves only the first, the Setting and Release
 * buttons change the second, and each exit in Message goes through CheckChangeSkin, which sends
 * WWWChangeSkin if the last two differ and then lets ClosePopup close or change the scene.
 */
#include "features/skins/popup_skin_setup.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/skins/skin_endpoints.h"
#include "features/skins/skin_looks.h"
#include "features/skins/skin_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "platform/widgets/layout.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

// Scripts name the hero by its index.
REGISTER_POPUP_WITH(PopupSkinSetup, [](PopupSkinSetup& popup, const auto& words) {
    popup.InitPopup(Inventory::Instance().GetCharacterData(ParseLong(words.Get(0, "0"))));
});

namespace {

constexpr int kTextSkinWorn = 68538;

// Skin id 0 means that no skin is worn; it gives null without a lookup, and UpdateCharacterInfo
// then shows the hero's own name.
Shared<DesignCharacterSkinData> SkinRow(int skinId) {
    return skinId != 0 ? TableManager::Get<DesignCharacterSkin>().GetData(skinId) : nullptr;
}

}  // namespace

int PopupSkinSetup::WornSkin() const { return _copy ? _copy->_skinId : 0; }

void PopupSkinSetup::InitPopup(const Shared<Character>& character) {
    _character = character;
    _copy = character->Copy();
    _selectSkin = _copy->_skinId;
    // Shop categories that the skin shop lists; UpdateCharacterInfo uses them to tell which shop
    // to point to.
    _skinShopCategory = SkinShopCategories();
    ShowHeroBackground(Find("Info"), *_copy);

    Grid& grid = Find<Grid>("List/ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    const auto& skins = TableManager::Get<DesignCharacterSkin>().FindList(_copy->_designId);
    Show("List/GoShop", skins.empty());
    const SkinManager& owned = SkinManager::Instance();
    for (const auto& skin : skins) {
        Node& entry = Instantiate(kSkinEntryLayout, &grid.GetNode());
        entry.SetName(Format("{0}", skin->_id));
        ShowSkinEntry(entry, *skin);
        // A skin that is not owned shows one of two marks, by whether it can be bought; an owned
        // one shows neither.
        View(entry).Show("NoHave", !owned.IsBuy(skin->_id) && IsPossibleBuy(*skin));
        View(entry).Show("ImpossibleBuy", !owned.IsBuy(skin->_id) && !IsPossibleBuy(*skin));
        entry.Find<Button>("").onClick.Set(this, &PopupSkinSetup::SelectSkin);
        _selectList.Set(skin->_id, &entry.Find("Select"));
        _equipList.Set(skin->_id, &entry.Find("Equip"));
    }
    grid.Reposition();
    UpdateCharacterInfo();
    UpdateEquipMark();
}

void PopupSkinSetup::SelectSkin(Button& row) {
    if (const auto skinId = TryParseInt(row.GetNode().Name())) {
        _selectSkin = *skinId;
        UpdateCharacterInfo();
    }
}

void PopupSkinSetup::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Setting_Btn") {
        _copy->_skinId = _selectSkin;
        UpdateCharacterInfo();
        ToastTop(kTextSkinWorn, 1);
        return UpdateEquipMark();
    }
    if (name == "Release_Btn") {
        // Both ids go to 0, so the preview drops the skin too and UpdateCharacterInfo leaves all
        // State buttons hidden.
        _copy->_skinId = _selectSkin = 0;
        UpdateCharacterInfo();
        return UpdateEquipMark();
    }
    if (name == "Close") return CheckChangeSkin(eCloseType::ClosePopup);
    if (name == "GoSkinShop_Btn") return CheckChangeSkin(eCloseType::GoSkinShop);
    if (name == "GoShop_Btn") return CheckChangeSkin(eCloseType::GoShop);
}

void PopupSkinSetup::UpdateCharacterInfo() {
    const auto hero = _copy->getDesignData();
    const auto skin = SkinRow(_selectSkin);
    SetText("Info/Name", skin ? Tables().String(skin->_skinName) : Tables().String(hero->_name));
    if (!_figure) _figure = ObjectRig::Create(Find("Info/Figure"));
    ShowSkinFigure(*_figure, *hero, skin.Get(), Find<Sprite>("Info/CharacterBack"), kSkinFigureRenderQ);
    Show("Info/NoSkin_Label", !skin);
    // Unlike the inventory's and the shop's, this ability text keeps its scroll position.
    SetText("Info/Ability/Label", skin ? skin->GetAbilityLanguage() : "");

    Node& state = Find("State");
    for (Node* child : state.Children()) child->SetActive(false);
    if (skin) {
        const bool isOwned = SkinManager::Instance().IsBuy(skin->_id);
        const auto& sellers = TableManager::Get<DesignShop>().FindShopCharacterSkin(skin->_id);
        // One seller outside the skin shop's categories is enough: with categories 7 and 8, a skin
        // sold in 7 and 12 sends the player to the general shop, while one sold in 8 alone, or in
        // none, gives the skin shop button.
        const bool isElsewhere =
            sellers.Any([&](const auto& shop) { return !_skinShopCategory.Contains(shop->_category); });
        // Ownership is tested first, so an owned skin gets a wear or take-off button even when it
        // can no longer be bought.
        const char* shown = isOwned                 ? (skin->_id == _copy->_skinId ? "Release_Btn" : "Setting_Btn")
                            : !IsPossibleBuy(*skin) ? "ImpossibleBuy"
                            : isElsewhere           ? "GoShop_Btn"
                                                    : "GoSkinShop_Btn";
        state.Find(shown).SetActive(true);
    }
    for (const auto& [id, mark] : _selectList) mark->SetActive(id == _selectSkin);
}

void PopupSkinSetup::UpdateEquipMark() {
    for (const auto& [id, mark] : _equipList) mark->SetActive(id == _copy->_skinId);
}

void PopupSkinSetup::CheckChangeSkin(eCloseType closeType) {
    // Kept in a member because ClosePopup may run only after the server has replied.
    _closeType = closeType;
    // Compares the end result, not the clicks: going from skin 3 to 5 and back to 3 sends nothing.
    if (_character->_skinId == _copy->_skinId) return ClosePopup();
    auto& www = WebConnector::Instance().Add<WWWChangeSkin>();
    www._inputParam._charIdx = _character->_idx;
    www._inputParam._skinId = _copy->_skinId;
    www._callBack = WhileAlive([this](WWWData&) { ChangeSkinCallBack(); });
    www.Req();
}

void PopupSkinSetup::ChangeSkinCallBack() { ClosePopup(); }

void PopupSkinSetup::ClosePopup() {
    using enum SceneDirector::LoadingType;
    switch (_closeType) {
    case eCloseType::ClosePopup: return Close();
    case eCloseType::GoSkinShop: return SceneDirector::ChangeScene("ShopSkin", FadeEffect);
    case eCloseType::GoShop: return SceneDirector::ChangeScene("Shop", FadeEffect);
    }
}
