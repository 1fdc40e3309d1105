/*
 * Turns taps on facility cards into popups, requests or scene modes, for both the town and the
 * guild hall. A card's buttons arrive in FacilityMenu::Message, which opens the facility's
 * information or, in the editor, toggles the radial menu. A card keeps its slot number rather than
 * the facility's record, and looks the record up again for each action. While a scene picks a
 * slot, FacilitySelect markers and occupied cards both report their slot to that scene's
 * SelectPosition. PopupFacilitySelect lists the facilities of one design and leads from there to
 * the same information popups.
 */
#include "features/town/facility_menu.h"

#include "app/scene_director.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/table_manager.h"
#include "features/guild/guild_endpoints.h"
#include "features/guild/guild_hall_endpoints.h"
#include "features/shop/popup_shop_thema.h"
#include "features/town/facility_endpoints.h"
#include "features/town/guild_agit_scene.h"
#include "features/town/popup_facility.h"
#include "features/town/popup_pub.h"
#include "features/town/town_kinds.h"
#include "features/town/town_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "platform/animation/clip.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/design_icons.h"
#include "ui/maps/pinch_zoom.h"
#include "ui/maps/scroll_item.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupFacilitySelect);

namespace {

using namespace TownKinds;

constexpr int kTextPickSlotFirst = 65514;

// Looks at the first touch alone, and an empty touch list counts as not ended.
bool IsTouchEnded() {
    const List<Touch>& touches = InputState::Instance().Touches();
    return !touches.empty() && touches[0].phase == Touch::Phase::Ended;
}

}  // namespace

// The type by itself is not enough: a facility of a production type whose _productionType is 0
// fails here, and OpenFacilityPopup then gives it the plain information popup.
bool TownKinds::IsProduction(const DesignFacilityData& facility) {
    return (facility._type == kProduction || facility._type == kCountedProduction) && facility._productionType >= 1;
}

void OpenFacilityPopup(int facilityId, std::int16_t slot) {
    const auto design = Tables().GetFacility(facilityId);
    if (!design) return;
    const auto pub = Tables().GetFacilityPub();
    // The pub is recognised by its id and tested before the kinds, so it gets its own popup
    // whatever its type says.
    if (pub && pub->_index == facilityId) return Popups().Show<PopupPub>().InitPopup(slot);
    if (IsSpecial(design->_type)) return Popups().Show<PopupFacilityInfoSpecial>().InitPopup(facilityId, slot);
    if (IsProduction(*design)) {
        if (design->_type == kCountedProduction) return Popups().Show<PopupFacility2>().InitPopup(facilityId, slot, 0);
        return Popups().Show<PopupFacility>().InitPopup(facilityId, slot, 0);
    }
    if (design->_type == DesignFacilityData::kAlchemyType) return Popups().Show<PopupAlchemy>().InitPopup(facilityId);
    Popups().Show<PopupFacilityInfo>().InitPopup(facilityId, slot);
}

// The card.

void FacilityMenu::Init(Type type) {
    _type = type;
    // The node must already be named with its slot number when Init runs, because later record
    // lookups and requests go by this value.
    _slot = static_cast<std::int16_t>(ParseInt(GetNode().Name()));
    _isReward = false;
    // In the hall this handle stays empty, which is why EndEffect tests it.
    if (type == Type::Town) _reward = GetNode().TryFind("Reward");
    Node& menu = Instantiate("Town/Prefab_Town_Indicator", &GetNode());
    menu.SetName("Menu");
    menu.SetActive(false);
    _menu = menu;
    SceneDirector::BuildButtonMessage(GetNode(), this, &FacilityMenu::Message);
}

// The hall has no themed set in use, so its handlers pass the plain clips directly, while town
// handlers choose through Clip.
bool FacilityMenu::UsesThemaClips() const { return _type == Type::Town && Tables().EnableFacilityThema(); }

bool FacilityMenu::IsMenuShown() const { return _menu && _menu->IsActive(); }

void FacilityMenu::OnUpdate() {
    if (_menu && IsTouchEnded()) CheckMenu();
}

// Runs when a touch ends. The menu stays open if the nearest FacilityMenu above the node that was
// hit is this one; a hit on another card, on something else or on nothing closes it.
void FacilityMenu::CheckMenu() {
    if (!IsMenuShown()) return;
    const Node* hit = Pointer::Instance().LastHit();
    const FacilityMenu* owner = hit ? hit->TryGetInParents<FacilityMenu>() : nullptr;
    if (owner != this) ShowMenu(false);
}

void FacilityMenu::ShowMenu(bool show) {
    // Closing just starts the out clip. The menu node stays active, and IsMenuShown stays true,
    // until the clip ends and its callback hides the node.
    if (!show) {
        if (_type == Type::Town || _type == Type::Agit)
            ChangeMenuAnimation(Clip(MenuAnimation::Ani_Town_Indicator_Out, MenuAnimation::Ani_Town_Indicator_Out_1));
        return;
    }
    if (_type == Type::Town) {
        TownScene* town = TownScene::Current();
        if (!town) return;
        // During a move, a tap on an occupied card means "put it here", so the slot goes to the
        // scene as the target and no menu opens. A build needs a free slot, so there the tap gets
        // a toast.
        if (town->GetSelectMode() == TownScene::SelectMode::MoveSelect) return town->SelectPosition(_slot);
        if (town->GetSelectMode() == TownScene::SelectMode::BuildSelect) return ToastTop(kTextPickSlotFirst);
    } else if (_type == Type::Agit) {
        GuildAgitScene* hall = GuildAgitScene::Current();
        if (!hall) return;
        if (hall->GetSelectMode() == GuildAgitScene::SelectMode::MoveSelect) return hall->SelectPosition(_slot);
        if (hall->GetSelectMode() == GuildAgitScene::SelectMode::BuildSelect) return ToastTop(kTextPickSlotFirst);
    }
    if (!_menu) return;
    _menu->SetActive(true);
    ChangeMenuAnimation(Clip(MenuAnimation::Ani_Town_Indicator_In, MenuAnimation::Ani_Town_Indicator_In_1));
}

void FacilityMenu::ChangeMenuAnimation(MenuAnimation clip) {
    if (!_menu) return;
    const std::string name = EnumName(clip);
    ClipPlayer* player = _menu->TryGet<ClipPlayer>();
    // Asking again for the clip that is running changes nothing, so repeated closing taps do not
    // restart the out clip.
    if (player && player->IsPlaying(name)) return;
    // The old sequence goes before a new one is added. If it lived on, reopening a menu halfway
    // through its out clip could end with the old callback hiding it.
    if (auto* playing = _menu->TryGet<AnimationSequence>()) playing->DestroySelf();
    if (player) player->Stop();
    const bool isOpening =
        clip == MenuAnimation::Ani_Town_Indicator_In || clip == MenuAnimation::Ani_Town_Indicator_In_1;
    _menu->Add<AnimationSequence>().PlaySequence(name, WhileAlive([this, isOpening](Node&) {
                                                     // Each clip other than the two opening ones ends by
                                                     // hiding the menu, so information, move, flip and
                                                     // looks close it as the out clip does.
                                                     if (!isOpening && _menu) _menu->SetActive(false);
                                                 }));
}

void FacilityMenu::Message(Button& button) {
    // These two checks come before the button names are read, so in another guild's hall or on an
    // expedition even the information button answers with a toast.
    if (_type == Type::Agit && !GuildAgitScene::Hall().CheckMyAgit()) return ToastTop(Texts::kOtherGuildHall);
    if (_type == Type::Town && GameData::Instance().IsExpedition()) return ToastTop(Texts::kOtherLords);
    const std::string& name = button.Name();
    if (name == "info_circle") return OnInfo();
    if (name == "move_circle") return OnMove();
    if (name == "flip_circle") return OnRotate();
    if (name == "change_thema") return OnThema();
    if (name == "Reward") return CollectReward(button);
    // A name not matched above is taken as a tap on the card itself. In the hall the menu needs
    // both the owner's position and the editor switched on; other members get the information even
    // while the editor is on. The town asks for the editor alone.
    if (_type == Type::Agit && GuildAgitScene::Current()) {
        if (GuildAgitScene::Hall()._position == GuildPosition::owner &&
            GuildAgitScene::_editorMode == GuildAgitScene::EditorMode::On)
            ShowMenu(!IsMenuShown());
        else
            OnInfo();
    }
    if (_type == Type::Town && TownScene::Current()) {
        if (TownScene::_editorMode == TownScene::EditorMode::On)
            ShowMenu(!IsMenuShown());
        else
            OnInfo();
    }
}

void FacilityMenu::CollectReward(Button& button) {
    if (_isReward || _type != Type::Town || !TownScene::Current()) return;
    const auto facility = Inventory::Instance().GetTownFacility(_slot);
    // A record with _idx 0 stands for a slot without a facility.
    if (facility->_idx == 0) return;
    if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
    // Set before the request goes out, so a second tap during the effect cannot send another.
    // EndEffect releases it when the clip ends.
    _isReward = true;
    SendRequest<WWWProfitFacility>([&](auto& input) { facility->CopyTo(input._data); }, &button);
    if (Node* effect = button.GetNode().TryFind("effect")) {
        effect->SetActive(true);
        effect->Add<AnimationSequence>().PlaySequence("FxDestroy_1.3sec", WhileAlive([this](Node&) { EndEffect(); }));
    }
}

void FacilityMenu::EndEffect() {
    _isReward = false;
    if (_reward) _reward->SetActive(false);
    if (_reward) {
        if (Node* effect = _reward->TryFind("effect")) effect->SetActive(false);
    }
}

void FacilityMenu::OnInfo() {
    if (_type == Type::Agit) return OnHallInfo();
    if (_type != Type::Town) return;
    if (!TownScene::Current()) return;
    const auto facility = Inventory::Instance().GetTownFacility(_slot);
    if (facility->_idx == 0) return;
    OpenFacilityPopup(facility->_facilityId, _slot);
    // A tap opens the menu in the editor alone, so elsewhere there is none to play out.
    if (TownScene::_editorMode == TownScene::EditorMode::On)
        ChangeMenuAnimation(Clip(MenuAnimation::Ani_Town_Indicator_Info, MenuAnimation::Ani_Town_Indicator_Info_1));
}

void FacilityMenu::OnHallInfo() {
    if (!GuildAgitScene::Current()) return;
    const auto facility = GuildAgitScene::Hall().GetFacility(_slot);
    if (!facility || facility->_idx == 0) return;
    const DateTime now = Util::GetCurrentTime();
    // An active facility is measured against _timeActive, an inactive one against _timeLimit. With
    // the end two seconds past, left is -2000: the owner's tap sends the destroy request and
    // another member gets a toast. With 500 left, the tap asks for the facility's data instead.
    // Exactly 0 counts as run out.
    const double left =
        ((facility->_isActive ? facility->_timeActive : facility->_timeLimit) - now).TotalMilliseconds();
    if (left <= 0) {
        if (GuildAgitScene::Hall()._position != GuildPosition::owner) return ToastTop(Texts::kOwnerOnly);
        return WWWAgitFacilityDestroy::Send(*facility);
    }
    WWWAgitFacilityGet::Send(*facility);
    if (GuildAgitScene::_editorMode == GuildAgitScene::EditorMode::On)
        ChangeMenuAnimation(MenuAnimation::Ani_Town_Indicator_Info);
}

// Sends no request. It puts the scene into MoveSelect with this slot as the one to move; the
// target arrives later, from ShowMenu for an occupied card or from FacilitySelect for a marker.
void FacilityMenu::OnMove() {
    if (_type == Type::Agit) {
        GuildAgitScene::IfCurrent(&GuildAgitScene::SetSelectMode, GuildAgitScene::SelectMode::MoveSelect,
                                  static_cast<int>(_slot));
        return ChangeMenuAnimation(MenuAnimation::Ani_Town_Indicator_Move);
    }
    if (_type != Type::Town) return;
    TownScene* town = TownScene::Current();
    if (!town) return;
    town->SetSelectMode(TownScene::SelectMode::MoveSelect, _slot);
    ChangeMenuAnimation(Clip(MenuAnimation::Ani_Town_Indicator_Move, MenuAnimation::Ani_Town_Indicator_Move_1));
}

void FacilityMenu::OnRotate() {
    if (_type == Type::Agit) {
        const auto facility = GuildAgitScene::Hall().GetFacility(_slot);
        if (!GuildAgitScene::Current() || !facility) return;
        // The hall turns a facility through its move request: _afterSlot is 0 and the new
        // direction is worked out here, 0 becoming 1 and anything else 0. The town's request below
        // carries no direction, since the server decides it.
        SendRequest<WWWAgitFacilityMove>([&](auto& input) {
            input._guildId = facility->_guildId;
            input._beforeSlot = facility->_slot;
            input._afterSlot = 0;
            input._direction = facility->_direction == 0 ? 1 : 0;
        });
        return ChangeMenuAnimation(MenuAnimation::Ani_Town_Indicator_Filp);
    }
    if (_type != Type::Town || !TownScene::Current()) return;
    const auto facility = Inventory::Instance().GetTownFacility(_slot);
    SendRequest<WWWFacilityRotate>([&](auto& input) {
        input._facilityId = facility->_facilityId;
        input._slot = _slot;
    });
    ChangeMenuAnimation(Clip(MenuAnimation::Ani_Town_Indicator_Filp, MenuAnimation::Ani_Town_Indicator_Filp_1));
}

void FacilityMenu::OnThema() {
    if (_type != Type::Town) return;
    Popups().Show<PopupShopFacilityThema>().InitPopup(_slot);
    // This clip has no plain twin, so Clip is not used.
    ChangeMenuAnimation(MenuAnimation::Ani_Town_Indicator_Thema_1);
}

// The markers.

void FacilitySelect::Init(Type type) {
    _type = type;
    const SceneBase* scene = SceneDirector::GetCurScene();
    const Node* background = scene ? scene->Root().TryFindDeep("BackgroundRoot") : nullptr;
    // If the scene, the background or the map is not found, both handles stay empty and OnUpdate
    // goes by dragging alone.
    if (const Node* map = background ? background->TryFind(type == Type::Agit ? "Agit" : "Town") : nullptr) {
        _scrollItem = map->TryGet<ScrollItem>();
        _pinchZoom = map->TryGet<PinchZoom>();
    }
    for (Button* button : GetNode().GetAllInChildren<Button>())
        button->onClick.Set(this, &FacilitySelect::SelectPosition);
}

void FacilitySelect::OnUpdate() {
    // The flag must be raised before the touch end is handled. It also outlasts the frame, so a
    // drag or pinch that stopped shortly before the finger lifted still does not count as a tap.
    if (Pointer::Instance().IsDragging() || (_pinchZoom && _pinchZoom->IsScaling())) _ignoreCheck = true;
    if (IsTouchEnded()) CheckMenu();
}

void FacilitySelect::CheckMenu() {
    // Reads and clears the flag in one step: the lift that ends a drag is swallowed, and the next
    // tap counts again.
    if (std::exchange(_ignoreCheck, false)) return;
    const Node* hit = Pointer::Instance().LastHit();
    // Unlike in FacilityMenu::CheckMenu, hitting nothing leaves the selection as it is. A hit on a
    // node named "Select" is left to the button's own handler.
    if (hit && hit->Name() != "Select") CancelSelection();
}

void FacilitySelect::CancelSelection() {
    if (_type == Type::Town) TownScene::IfCurrent(&TownScene::SetSelectMode, TownScene::SelectMode::None, 0);
    if (_type == Type::Agit)
        GuildAgitScene::IfCurrent(&GuildAgitScene::SetSelectMode, GuildAgitScene::SelectMode::None, 0);
}

void FacilitySelect::SelectPosition(Button& button) {
    // A marker is made from the same prefab as a free plot, so the same climb from its button
    // reaches the numbered position.
    const std::int16_t slot = FacilityMapScene::SlotOfBase(button);
    if (_type == Type::Town) TownScene::IfCurrent(&TownScene::SelectPosition, slot);
    if (_type == Type::Agit) GuildAgitScene::IfCurrent(&GuildAgitScene::SelectPosition, slot);
}

// The list of one design's facilities.

void PopupFacilitySelect::SortFacilities(List<Shared<Town>>& facilities) {
    // Both comparisons are strict, so equal facilities compare false both ways, as a sort needs.
    // Level 3 with look 2 comes before level 3 with look 1, and level 5 before both.
    facilities.Sort([](const Shared<Town>& a, const Shared<Town>& b) {
        if (a->_level != b->_level) return a->_level > b->_level;
        return a->_facilityThema > b->_facilityThema;
    });
}

void PopupFacilitySelect::InitPopup(int facilityId) {
    _facilityId = facilityId;
    // An unknown id leaves this null; the list is still built, but SelectFacility then ignores
    // taps.
    _designFacility = Tables().GetFacility(facilityId);
    UpdateList();
}

void PopupFacilitySelect::UpdateList() {
    _selectList = Inventory::Instance().GetTownFacilityList().Where(
        [&](const Shared<Town>& town) { return town->_facilityId == _facilityId; });
    SortFacilities(_selectList);
    Grid& grid = Find<Grid>("ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    // Taken after sorting, so it belongs to the first card. An empty list has no element 0 to
    // read, and without a look the cards show the level alone.
    const auto look = _selectList.empty() ? nullptr : Tables().GetFacilityImage(_selectList[0]->GetThemaId());
    for (const Shared<Town>& facility : _selectList) {
        Node& card = Instantiate("Prefab/Object/Prefab_FacilityCard", &grid.GetNode());
        // SelectFacility reads the slot back from this name.
        card.SetName(Format("{0}", facility->_slot));
        SetTownThema(*facility, card.Find<Sprite>("Icon"));
        const std::string level = Format(Tables().String(Texts::kLevel), facility->_level);
        View(card).SetText("Name", look ? Format("{0} {1}", level, Tables().String(look->_name)) : level);
        for (Button* button : card.GetAllInChildren<Button>())
            button->onClick.Set(this, &PopupFacilitySelect::SelectFacility);
    }
    grid.Reposition();
    Show("NoFacility", _selectList.empty());
}

void PopupFacilitySelect::SelectFacility(Button& button) {
    if (!_designFacility) return;
    // Climbs from the pressed button to the direct child of "Grid", the node named with the slot.
    // If the climb reaches a node without a parent, there was no grid above and the tap is
    // dropped.
    Node* card = &button.GetNode();
    while (card && card->Parent() && card->Parent()->Name() != "Grid") card = card->Parent();
    if (card && !card->Parent()) return;
    if (!card) return;
    const auto slot = static_cast<std::int16_t>(ParseInt(card->Name()));
    // The pub and the production kinds have no branch of their own here, unlike in
    // OpenFacilityPopup.
    if (IsSpecial(_designFacility->_type))
        return Popups().Show<PopupFacilityInfoSpecial>().InitPopup(_facilityId, slot);
    if (_designFacility->_type == DesignFacilityData::kAlchemyType)
        return Popups().Show<PopupAlchemy>().InitPopup(_facilityId);
    Popups().Show<PopupFacilityInfo>().InitPopup(_facilityId, slot);
}

void PopupFacilitySelect::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
