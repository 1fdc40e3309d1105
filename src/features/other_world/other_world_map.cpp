/*
 * Draws a city's map and keeps it current. The manager collects the town and the tiles when it is
 * created, and its visibility pass switches tile sprites on and off; IsShow reads that switch, and
 * a hidden tile puts off its drawing. UpdateWorldInfo fetches a tile's record and design row, and
 * UpdateState then builds or drops what stands on the tile. UpdateState does nothing until
 * InitArea has run. Touches come in by button name through Message and mostly go out through
 * OtherWorldLinks.
 */
#include "features/other_world/other_world_map.h"

#include "app/global.h"
#include "design/core/heroes/domain/design_city.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/essence/design_new_essence_production.h"
#include "design/feature/other_world/design_fort.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/other_world/design_other_world_tile.h"
#include "design/table_manager.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/other_world/other_world_links.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_other_world_town.h"
#include "features/tutorial/tutorial.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "ui/design_icons.h"
#include "ui/maps/pinch_zoom.h"
#include "ui/maps/scroll_item.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_COMPONENT(CompOtherWorldTown);
REGISTER_COMPONENT(CompOtherWorldTile);
REGISTER_COMPONENT(OtherWorldManager);

namespace {

// The one tile state in which defenders are drawn; UpdateMonster removes them at any other value.
constexpr std::uint8_t kStateDefended = 2;
constexpr float kBossPixels = 300;
constexpr float kMonsterPixels = 158;

// Folder and atlas are joined as they stand, so any separator must already be part of one of them.
void SetPicture(Sprite& sprite, std::string_view folder, std::string_view atlas, std::string_view image) {
    sprite.SetSprite(std::string(folder) + std::string(atlas), image);
}

}  // namespace

// ---- The town.

void CompOtherWorldTown::InitTown() {
    _isInit = true;
    UpdateState();
}

// Does nothing before InitTown. The city record leads to the world id and that to the design row;
// if either is missing, the old picture and name stay, but _cityInfo has been replaced by then, so
// UpdateReport sees the change.
void CompOtherWorldTown::UpdateState() {
    if (!_isInit) return;
    _cityInfo = Inventory::Instance().GetCityInfo(_cityID);
    _designCity = Tables().getCity(_cityID);
    _designOtherWorld = _cityInfo ? Tables().getOtherWorld(_cityInfo->_worldId) : nullptr;
    if (!_designOtherWorld) return;
    SetPicture(Find<Sprite>(""), _designOtherWorld->_folder, _designOtherWorld->_atlas, _designOtherWorld->_image);
    SetText("Info/Label", Tables().String(_designOtherWorld->_name));
}

void CompOtherWorldTown::TriggerEnter() {
    if (!Find("Info").IsActive()) Show("Info");
}

void CompOtherWorldTown::TriggerExit() {
    if (Find("Info").IsActive()) Hide("Info");
    if (Find("UpgradeNew").IsActive()) Hide("UpgradeNew");
}

// Each call makes a new copy of the effect, which destroys itself when its sequence ends, so no
// handle is kept.
void CompOtherWorldTown::OpenEffect() {
    Node& effect = Instantiate("FxData/Prefab_OpenWorld", &GetNode());
    effect.Add<AnimationSequence>().PlaySequence("FxDestroy", [](Node& node) { node.Destroy(); });
}

// ---- A tile.

void CompOtherWorldTile::OnCreate() {
    _tileSprite = TryFind<Sprite>("");
    for (Widget* collider : Find("Colliders").GetAllInChildren<Widget>()) {
        // The search can also return a widget on the Colliders node itself; only those below it
        // count as parts of the tile.
        if (&collider->GetNode() != TryFind("Colliders")) _colliders.Add(*collider);
    }
}

// A tile without a sprite of its own counts as hidden, so UpdateState and OnUpdate pass it over.
bool CompOtherWorldTile::IsShow() const { return _tileSprite && _tileSprite->IsEnabled(); }

// One overlapping collider is enough for true. Otherwise the tile is hidden here, which is why
// callers have only the entering side to handle.
bool CompOtherWorldTile::InitIntersects() {
    for (const Handle<Widget>& collider : _colliders) {
        if (collider && collider->WorldBounds().Overlaps(OtherWorldScene::_worldTriggerBounds)) return true;
    }
    // Zeroed first so that a single TriggerExit hides the tile. With the count left at 3, that
    // call would only lower it to 2 and the sprite would stay on.
    _curShowColliderCount = 0;
    TriggerExit();
    return false;
}

// Runs on each visibility pass while the tile is in view, so the count climbs to the number of
// colliders and stops: with 4 colliders it stays at 4. The early return on an enabled sprite
// limits the redraw to the moment the tile appears.
void CompOtherWorldTile::TriggerEnter() {
    _curShowColliderCount = std::min(_colliders.Count(), _curShowColliderCount + 1);
    if (_curShowColliderCount < 1 || !_tileSprite || _tileSprite->IsEnabled()) return;
    // Must come before the drawing, because UpdateState returns early while the sprite is
    // disabled.
    _tileSprite->SetEnabled(true);
    _initialize ? UpdateState() : InitArea();
}

void CompOtherWorldTile::TriggerExit() {
    // The test below uses the count from before the step: 3 becomes 2 and the tile stays, while 1
    // becomes 0 and it is hidden. A count already at 0 hides it too.
    const int before = std::exchange(_curShowColliderCount, std::max(_curShowColliderCount - 1, 0));
    if (before < 2 && _tileSprite && _tileSprite->IsEnabled()) _tileSprite->SetEnabled(false);
}

void CompOtherWorldTile::InitArea() {
    // Set before UpdateWorldInfo is called, since that method calls back here while the flag is
    // false and the two would otherwise call each other without end.
    _initialize = true;
    _tileInfo = Instantiate("OtherWorld/Prefab/Prefab_OtherWorldAreaName", &GetNode());
    _tileInfo->SetName("TileInfo");
    UpdateWorldInfo();
}

// Called for a tile that has not been built yet, this builds its name plate through InitArea,
// which comes back here to fetch the data. Drawing still waits until the sprite is enabled.
void CompOtherWorldTile::UpdateWorldInfo() {
    if (!_initialize) return InitArea();
    _otherWorldTile = Inventory::Instance().GetOtherWorldTile(_tileID);
    _designOtherWorldTile = Tables().getOtherWorldTile(_tileID);
    UpdateState();
}

// Redraws from the record and design row already held, without fetching them again. A hidden tile
// is skipped, as TriggerEnter calls this again when it comes back into view.
void CompOtherWorldTile::UpdateState() {
    if (!_initialize) return;
    // Missing data switches off the whole node, not just the sprite; the SetActive(true) below
    // undoes that once both are there and the tile is shown.
    if (!_otherWorldTile || !_designOtherWorldTile) return GetNode().SetActive(false);
    if (!IsShow()) return;
    GetNode().SetActive(true);
    if (_designOtherWorldTile->_tileType == DesignOtherWorldTileData::TileType::City)
        return _tileInfo->SetActive(false);
    const int name = _designOtherWorldTile->_name;
    // A name id below 1 means that the tile has no name, and the label is blanked rather than
    // looked up.
    View(*_tileInfo).SetText("Normal/Name", name < 1 ? std::string() : Tables().String(name));
    UpdateMonster();
    // The defenders stand in front of everything else on the tile until they are beaten.
    if (_monsterDefense) return;
    UpdateWatchHouse();
    UpdateFortress();
    UpdateSanctum();
}

// Creates the object only while the handle is empty and otherwise returns the one already there,
// so repeated updates write into the same node. The reference holds until Drop is called on that
// handle.
Node& CompOtherWorldTile::Build(Handle<Node>& object, std::string_view layout, std::string name) {
    if (!object) {
        object = Instantiate(layout, &GetNode());
        object->SetName(std::move(name));
    }
    return *object;
}

// Clearing the handle lets the next Build start afresh, and an empty handle may be passed in.
void CompOtherWorldTile::Drop(Handle<Node>& object) {
    if (object) object->Destroy();
    object = {};
}

// Shows the first monster of the defence list, however many it holds. Whether _monsterDefense is
// set afterwards decides if UpdateState goes on to the other objects: when the state leaves 2, the
// figure goes and the watch house, fortress and sanctum are drawn in the same pass.
void CompOtherWorldTile::UpdateMonster() {
    const List<int>& defenders = _designOtherWorldTile->_defenseMonsterList;
    if (defenders.empty()) return;
    if (_otherWorldTile->_state != kStateDefended) {
        // The rig sits inside the monster object about to be destroyed, so its handle is given up
        // with it.
        _rigObject = {};
        return Drop(_monsterDefense);
    }
    const auto& monster = TableManager::Get<DesignMonster>().GetMonster(defenders.front());
    if (!monster) {
        return Log::Normal(Format("[Error] CompOtherWorldTile - UpdateState() - not exist monster {0}", defenders[0]));
    }
    // A standing figure is kept as it is; going on would put a second rig into the same object.
    if (_monsterDefense) return;
    Node& object = Build(_monsterDefense, "OtherWorld/Prefab/Prefab_OtherWorldMonster", "MonsterObj");
    ObjectRig& rig = ObjectRig::Create(object.Find("RigPosition"));
    rig.GetNode().SetName("RigObj");
    rig.Init(monster->_rigFolder, monster->_rigData, monster->GetRigSkinName(), ObjectRig::Animation::idle,
             object.TryFind<Widget>("Monster"));
    rig.SetRenderQValue(2);
    // The rig is fitted to a square of 300 for a boss of whatever kind and 158 for other monsters.
    rig.SetScaleSquare(monster->_isBoss != MonsterBossType::None ? kBossPixels : kMonsterPixels);
    _rigObject = rig;
}

void CompOtherWorldTile::UpdateWatchHouse() {
    if (_designOtherWorldTile->_tileType != DesignOtherWorldTileData::TileType::GuardPost) return Drop(_watchHouse);
    const auto post = Inventory::Instance().GetGuardPost(_otherWorldTile->_guardpostIdx);
    const auto design = post ? post->GetDesignGuardPost() : nullptr;
    // Covers both a guard post missing from the inventory and one without a design row; an older
    // house is removed rather than left with stale text.
    if (!design) {
        Drop(_watchHouse);
        return Log::Normal(Format("[Error] CompOtherWorldTile - UpdateState() - not exist guardpost {0}",
                                  _otherWorldTile->_guardpostIdx));
    }
    const View house(Build(_watchHouse, "OtherWorld/Prefab/Prefab_OtherWorldWatchhouse", "GuardPostObj"));
    SetPicture(house.GetNode().Find<Sprite>("Watchhouse"), design->_folder, design->_atlas, design->_image);
    house.SetText("Name", Format("Lv{0}. {1}", post->_guardpostLevel, Tables().String(design->_name)));
    if (post->_charIdx > 0) house.Show("effect");
    // Each world has its own tutorial group, found by adding the world id to the base value: world
    // 2 tests the group numbered two above OtherWorldTutorial. The enum has to keep those groups
    // in that order.
    const auto worldTutorial =
        static_cast<TutorialGroup>(static_cast<int>(TutorialGroup::OtherWorldTutorial) + _otherWorldTile->_worldId);
    if (Tutorial::IsTutorialComplete(worldTutorial) && !Tutorial::IsTutorialComplete(TutorialGroup::TouchWatchHouse)) {
        // Works only after Build above, because the hint is looked up inside the watch house
        // object.
        ShowTouchTutorial(true);
    }
}

// An index below 1 means no fortress. The countdown label is cleared wherever the object is
// dropped, since UpdateFortTime takes a set label as its sign that there is a countdown to write.
void CompOtherWorldTile::UpdateFortress() {
    if (_otherWorldTile->_fortIdx < 1) {
        _fortLimitTime = {};
        return Drop(_fortress);
    }
    const auto fortress = Inventory::Instance().GetFortress(_otherWorldTile->_fortIdx);
    const auto design = fortress ? Tables().getFort(fortress->_fortId) : nullptr;
    if (!design) {
        // Written into the tile's record, so that later updates and the countdown treat the tile
        // as having no fortress.
        _otherWorldTile->_fortIdx = 0;
        _fortLimitTime = {};
        return Drop(_fortress);
    }
    // Picture, name and label handle are set once, when the object is made; later passes refresh
    // the countdown, the siege display and the new mark.
    if (!_fortress) {
        const View fort(Build(_fortress, "OtherWorld/Prefab/Prefab_OtherWorldFortress", "FortressObj"));
        SetPicture(fort.GetNode().Find<Sprite>("Fortress"), design->_folder, design->_atlas, design->_image);
        fort.SetText("Name", Format("{0} Stage {1}", Tables().String(design->_name), fortress->_stageLevel));
        _fortLimitTime = fort.GetNode().Find<Label>("LimitTime");
    }
    UpdateFortTime();
    // Checked again because UpdateFortTime drops the fortress when its time has run out, which
    // leaves this handle empty.
    if (!_fortress) return;
    const View fort(*_fortress);
    fort.Show("CatchMonsterUI", fortress->_isSiege);
    if (Node* mark = _fortress->TryFind("New"))
        mark->SetActive(GameData::Instance().GetFortressNew(fortress->_fortIdx));
}

// The card needs an index above 0, a stored sanctum and its production row; without any one of
// them it is removed.
void CompOtherWorldTile::UpdateSanctum() {
    const auto sanctum = _otherWorldTile->_newEssenceIdx > 0
                             ? Inventory::Instance().GetNewEssence(_otherWorldTile->_newEssenceIdx)
                             : nullptr;
    const auto design = sanctum ? Tables().getNewEssenceProduction(sanctum->_essenceId) : nullptr;
    if (!design) return Drop(_sanctum);
    // Read before Build fills the handle. It keeps the animation to the first drawing, so redraws
    // do not add another sequence to the same node.
    const bool isNew = !_sanctum;
    const View card(Build(_sanctum, "OtherWorld/Prefab/Prefab_OtherWorldSanctum", "SanctumObj"));
    card.SetText("Name", Tables().String(design->_name));
    card.SetText("LV", design->_level);
    if (isNew) _sanctum->Find("Sanctum/axis").Add<AnimationSequence>().PlaySequence(design->_animation, [](Node&) {});
    card.SetSprite("JobIcon", sanctum->GetJobIcon());
    const auto player = sanctum->GetEventEssenceUser(GameData::Instance()._userId);
    // Someone without a place has nothing to collect or give up; his hero and new marks stay as they were.
    if (!player) {
        card.Hide("RewardTouch");
        card.Hide("NoReward");
        return;
    }
    const bool hasReward = player->_getEssence > 0;
    // Spent means nothing left to collect and all rounds made: with a design count of 5, 0 essence
    // after round 5 is spent, but 0 after round 4 is still waiting. Essence above 0 shows the
    // reward instead, even after the last round.
    const bool isSpent = player->_getEssence == 0 && sanctum->_makeCount == design->_makeCount;
    card.Show("RewardTouch", hasReward);
    if (const auto item = hasReward ? Tables().GetDesignItem(sanctum->_makeItemType) : nullptr)
        SetIcon(*item, _sanctum->Find<Sprite>("RewardTouch/Icon"));
    card.Show("NoReward", isSpent);
    card.Show("CharacterIcon", player->_charIdx > 0);
    if (!isSpent) card.Show("New", GameData::Instance().GetSanctumNew(sanctum->_idx));
}

// Takes an expired fortress off the tile and closes the popups that could still be showing it.
// Needs a tile record, which UpdateFortTime has checked before calling.
void CompOtherWorldTile::DropFortress() {
    _otherWorldTile->_fortIdx = 0;
    _otherWorldTile->_fortId = 0;
    _fortLimitTime = {};
    Drop(_fortress);
    for (const PopupType type :
         {PopupType::Fortress, PopupType::OtherWorldBattle, PopupType::OtherWorldBattle_Boss,
          PopupType::OtherFortAbandon, PopupType::OtherWorldFortClear, PopupType::OtherWorldFortClearSetting}) {
        Popups().Close(type);
    }
    ToastTop(Texts::kLandChanged, 3);
}

// Less than one millisecond left counts as expired and removes the fortress, so callers must not
// rely on _fortress afterwards. Whole days are not shown: 26 hours and 5 minutes reads 02:05.
void CompOtherWorldTile::UpdateFortTime() {
    if (!_otherWorldTile || !_fortLimitTime || _otherWorldTile->_fortIdx == 0) return;
    const TimeSpan left = _otherWorldTile->_fortLimit - Util::GetCurrentTime();
    if (left.TotalMilliseconds() < 1) return DropFortress();
    // Hours within the day, as the countdown has always read.
    _fortLimitTime->SetText(Format("{0:00}:{1:00}", left.Hours(), left.Minutes()));
}

void CompOtherWorldTile::UpdateCalcSanctum() {
    if (Global::Instance()._is53591 || !_otherWorldTile) return;
    // Either id at zero means that the sanctum is gone, and its card is removed without waiting
    // for a full redraw.
    if (_otherWorldTile->_newEssenceIdx == 0 || _otherWorldTile->_newEssenceId == 0) return Drop(_sanctum);
    // The minute gate is asked last, so a tile without a sanctum does not touch it.
    if (_otherWorldTile->_newEssenceIdx > 0 && _sanctumGate.Pass()) OtherWorldLinks::CalcSanctum(*_otherWorldTile);
}

// The figure is hidden or shown on each frame so that it follows popups at once, while the rest
// runs once a second. A hidden tile skips all of it; its fortress time is checked again by
// UpdateState when it reappears.
void CompOtherWorldTile::OnUpdate() {
    if (!_initialize || !IsShow()) return;
    if (_rigObject) _rigObject->GetNode().SetActive(!Popups().CheckOpenPopup());
    if (!_tickGate.Pass()) return;
    UpdateFortTime();
    UpdateCalcSanctum();
}

// Does nothing on a tile without a watch house, which lets the manager call it for the whole map.
void CompOtherWorldTile::ShowTouchTutorial(bool isShow) {
    if (Node* hint = _watchHouse ? _watchHouse->TryFind("Tutorial") : nullptr) hint->SetActive(isShow);
}

void CompOtherWorldTile::OpenRegionEffect() {
    // An existing DeathObj means that the effect is already there, so a second call adds no other
    // figure.
    if (TryFind("DeathObj") || !_designOtherWorldTile || _designOtherWorldTile->_defenseMonsterList.empty()) return;
    const auto& monster = TableManager::Get<DesignMonster>().GetMonster(_designOtherWorldTile->_defenseMonsterList[0]);
    if (!monster) return;
    // Hung on the tile itself, because UpdateMonster destroys the defenders' own object once the
    // tile leaves the defended state.
    ObjectRig& rig = ObjectRig::Create(GetNode());
    rig.GetNode().SetName("DeathObj");
    rig.Init(monster->_rigFolder, monster->_rigData, monster->GetRigSkinName(), ObjectRig::Animation::idle,
             _tileSprite ? Handle<Widget>(*_tileSprite) : Handle<Widget>());
    rig.SetRenderQValue(3);
    rig.ChangeLocalScale(1);
    // The tomb plays once, and the figure goes with it.
    rig.SetDeathAutoDestroy(false);
}

void CompOtherWorldTile::AddNewEssenceProduction(int itemID, std::int64_t count) {
    if (!_initialize || !IsShow() || !_otherWorldTile || !_sanctum) return;
    Node& place = _sanctum->Find("RewardPosition");
    place.DestroyChildren();
    // The reward is placed where the card marks it but belongs to the tile, so it can finish even
    // if the card is dropped meanwhile.
    Node& reward = Instantiate("World/Prefab_Reward", &GetNode());
    reward.SetWorldPosition(place.WorldPosition());
    if (const auto item = Tables().GetDesignItem(itemID)) SetIcon(*item, reward.Find<Sprite>("Reward/Icon"));
    View(reward).SetText("Reward/Label", Format("+{0:N0}", count));
    // The sequence runs on the inner Reward node, so its end destroys the parent, which is the
    // whole object made above. A count of 12500 has been written as +12,500.
    reward.Find("Reward").Add<AnimationSequence>().PlaySequence("Ani_ExpeditionVisitorReward", 0.1f,
                                                                [](Node& shown) { shown.Parent()->Destroy(); });
}

void CompOtherWorldTile::Message(Button& button) {
    const std::string& name = button.Name();
    if (!_otherWorldTile) return;
    if (name == "Monster") return OtherWorldLinks::OpenRegionBattle(_tileID);
    if (name == "Watchhouse") {
        // Until this tutorial group is complete, a touch on the watch house is swallowed without
        // any message.
        if (Tutorial::IsTutorialComplete(TutorialGroup::TouchOtherWorldTown))
            OtherWorldLinks::OpenWatchHouse(_otherWorldTile);
        return;
    }
    if (name == "Fortress") {
        OtherWorldLinks::OpenFortress(_otherWorldTile->_fortIdx);
        // Reads the fortress and its new mark again after the popup has been opened.
        return UpdateState();
    }
    if (name == "Sanctum") return TouchSanctum(button);
    Inventory& inventory = Inventory::Instance();
    // The two remaining buttons act on a stored sanctum, so a touch on a card whose sanctum has
    // left the inventory is ignored.
    if (!inventory.GetNewEssence(_otherWorldTile->_newEssenceIdx)) return;
    if (name == "RewardTouch") return OtherWorldLinks::CollectSanctum(*_otherWorldTile, button);
    if (name == "NoReward") {
        // Closing is refused while the item box is full, and no request goes out.
        if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
        OtherWorldLinks::CloseSanctum(*_otherWorldTile, button);
    }
}

// The card is redrawn from the stored record straight after the request is made, not when its
// answer arrives.
void CompOtherWorldTile::TouchSanctum(Button& button) {
    OtherWorldLinks::OpenSanctum(*_otherWorldTile, button);
    // Stored again, the sanctum is marked new if the device holds no mark for it yet, and its card is drawn afresh.
    Inventory& inventory = Inventory::Instance();
    if (auto sanctum = inventory.GetNewEssence(_otherWorldTile->_newEssenceIdx)) inventory.SetNewEssence(sanctum);
    UpdateState();
}

// ---- The map.

void OtherWorldManager::OnCreate() {
    _world = Find("WorldRoot/World");
    _compTown = _world->TryGetInChildren<CompOtherWorldTown>();
    // Has to precede UpdateReport, which reads the city record that InitTown loads.
    if (_compTown) _compTown->InitTown();
    for (CompOtherWorldTile* tile : _world->GetAllInChildren<CompOtherWorldTile>()) AddTile(*tile);
    UpdateReport();
    Delay(0.1f, &OtherWorldManager::ResetWorldPosition);
}

// A tile out of view is only filed, and is built later by TriggerEnter or UpdateWorldInfo. The map
// serves lookups by id and the list the passes over all tiles, so both must be filled.
void OtherWorldManager::AddTile(CompOtherWorldTile& tile) {
    if (tile.InitIntersects()) tile.InitArea();
    _dicCompOtherWorldList.Set(tile._tileID, tile);
    _tiles.Add(tile);
}

void OtherWorldManager::OnUpdate() {
    if (isReportInit && _reportGate.Pass()) UpdateReport();
}

void OtherWorldManager::ResetWorldPosition() {
    _world->Get<PinchZoom>().SetEnabled(true);
    _world->Get<ScrollItem>().SetEnabled(true);
    constexpr float kScale = 1.02f;
    // The scale must be set before MoveFocusTile, which multiplies the target's position by it.
    _world->SetScale({kScale, kScale, 1});
    MoveFocusTile();
}

void OtherWorldManager::MoveFocusTile() {
    int& focus = GameData::Instance()._focusOtherWorldTileID;
    // The wanted tile is reset to 0 as it is read, so it is used for one visit only; when no tile
    // is found, the town is centred instead.
    const CompOtherWorldTile* tile = FindCompOtherWorldTile(std::exchange(focus, 0));
    const Node* target = tile ? &tile->GetNode() : _compTown ? &_compTown->GetNode() : nullptr;
    if (!target) return;
    const Vec2 at = PositionIn(*target, *_world);
    const Vec3 scale = _world->Scale();
    // Moving the map by the negated, scaled position brings the target to the parent's origin: a
    // tile at (100, -50) under scale 1.02 puts the map at (-102, 51).
    _world->SetPosition({-at.x * scale.x, -at.y * scale.y, _world->Position().z});
}

void OtherWorldManager::UpdateWorldTrigger() {
    for (const Handle<CompOtherWorldTile>& tile : _tiles) {
        // InitIntersects has already hidden the tile when it returns false, so there is no
        // matching call to TriggerExit.
        if (tile && tile->InitIntersects()) tile->TriggerEnter();
    }
}

void OtherWorldManager::UpdateWorldState(int tileID) {
    if (tileID != kEveryTile) {
        if (CompOtherWorldTile* tile = FindCompOtherWorldTile(tileID)) tile->UpdateWorldInfo();
        return;
    }
    for (const Handle<CompOtherWorldTile>& tile : _tiles) {
        if (tile) tile->UpdateWorldInfo();
    }
    UpdateReport();
}

void OtherWorldManager::UpdateTownState() {
    if (_compTown) _compTown->UpdateState();
}

void OtherWorldManager::OpenRegionEffect(int tileID) {
    // The tile is looked up by id after the delay rather than held across it, so one that is no
    // longer found is skipped.
    Delay(0.2f, [this, tileID] {
        if (CompOtherWorldTile* tile = FindCompOtherWorldTile(tileID)) tile->OpenRegionEffect();
    });
}

CompOtherWorldTile* OtherWorldManager::FindCompOtherWorldTile(int tileID) const {
    return _dicCompOtherWorldList.Get(tileID).Get();
}

void OtherWorldManager::UpdateTownTouch(bool isShow) {
    if (_compTown) View(*_compTown).Show("Tutorial", isShow);
}

void OtherWorldManager::UpdateWatchHouseTouch(bool isShow) {
    for (const Handle<CompOtherWorldTile>& tile : _tiles) {
        if (tile) tile->ShowTouchTutorial(isShow);
    }
}

void OtherWorldManager::AddNewEssenceProduction(int tileID, int itemID, std::int64_t count) {
    if (CompOtherWorldTile* tile = FindCompOtherWorldTile(tileID)) tile->AddNewEssenceProduction(itemID, count);
}

// Without a report the label gets 0 and is hidden. The flag set at the end lets OnUpdate repeat
// this once a second, so it must stay off until the town has been prepared.
void OtherWorldManager::UpdateReport() {
    const auto info = _compTown ? _compTown->GetCityInfo() : nullptr;
    const bool isReport = info && info->_isReport;
    const std::int64_t income = isReport ? Inventory::Instance().GetCityReward(info->_cityId) : 0;
    const View town(_world->Find("Town"));
    town.SetText("Report/Label", Format("{0}", income));
    town.Show("Report", isReport);
    isReportInit = true;
}

void OtherWorldManager::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Town" && _compTown) {
        const auto city = _compTown->GetDesignCity();
        if (city) PopupOtherWorldTown::Open(city->_cityId);
    }
    // The record handed over is null when the map has no town or the town has no city record.
    if (name == "Report") RequestCityReport(_compTown ? _compTown->GetCityInfo().Get() : nullptr, &button);
}
