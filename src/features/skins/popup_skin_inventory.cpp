/*
 * Lists the skins that SkinManager holds and shows one of them in detail. InitPopup builds a row
 * per skin, named by the skin's id, and SelectSkin reads that name back to call Select, which
 * moves the mark and redraws the look and abilities. _selectList ties each id to its row's mark,
 * so it must be refilled whenever the rows are rebuilt.
 */
#include "features/skins/popup_skin_inventory.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/table_manager.h"
#include "features/skins/skin_looks.h"
#include "features/skins/skin_manager.h"
#include "foundation/util.h"
#include "platform/widgets/layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupSkinInventory);

namespace {}  // namespace

void PopupSkinInventory::InitPopup() {
    Grid& grid = Find<Grid>("List/ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    _selectList.Clear();
    for (const int skinId : SkinManager::Instance().GetSkinList()) {
        const auto skin = TableManager::Get<DesignCharacterSkin>().GetData(skinId);
        // An id with no row in the design table gets no entry, so the list can be empty even when
        // skins are owned.
        if (!skin) continue;
        Node& entry = Instantiate(kSkinEntryLayout, &grid.GetNode());
        entry.SetName(Format("{0}", skinId));
        ShowSkinEntry(entry, *skin);
        entry.Find<Button>("").onClick.Set(this, &PopupSkinInventory::SelectSkin);
        _selectList.Set(skinId, &entry.Find("Select"));
    }
    grid.Reposition();
    const bool isEmpty = _selectList.empty();
    Show("List/GoShop", isEmpty);
    Show("NoInfo", isEmpty);
    Show("Info", !isEmpty);
    if (!isEmpty) Select(_selectList.Keys()[0]);
}

void PopupSkinInventory::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "GoShop_Btn") return SceneDirector::ChangeScene("ShopSkin", SceneDirector::LoadingType::FadeEffect);
}

void PopupSkinInventory::SelectSkin(Button& row) {
    if (const auto skinId = TryParseInt(row.GetNode().Name())) Select(*skinId);
}

void PopupSkinInventory::Select(int skinId) {
    const auto skin = TableManager::Get<DesignCharacterSkin>().GetData(skinId);
    const auto hero = skin ? HeroOfSkin(*skin) : nullptr;
    // Without a skin or hero row nothing has changed yet, so the earlier choice, its mark and its
    // details stay.
    if (!hero) return;
    _selectSkin = skinId;
    for (const auto& [id, mark] : _selectList) mark->SetActive(id == skinId);
    View info(Find("Info"));
    ShowSkinInfo(info, *skin);
    // Made once and then redrawn for each choice.
    if (!_figure) _figure = ObjectRig::Create(info.GetNode().Find("Figure"));
    ShowSkinFigure(*_figure, *hero, skin.Get(), info.GetNode().Find<Sprite>("CharacterBack"), kSkinFigureRenderQ);
    Find<ScrollView>("Info/Ability").ResetPosition();
}
