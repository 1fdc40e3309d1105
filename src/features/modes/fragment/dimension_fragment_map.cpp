/*
 * Builds the map of a fragment event and keeps each stage's tile in step with the account. The
 * manager makes one tile per design row, measures and centres them, then scrolls to the remembered
 * stage. A tile reads its data in UpdateInfo and chooses its look in UpdateState, which works only
 * after InitArea and while the tile is in view. UpdateWorldTrigger drives that visibility through
 * InitIntersects, TriggerEnter and TriggerExit, against the static box in DimensionFragmentScene.
 * The account's list of stages waiting for their opening is shared with the scene and holds such
 * tiles in their locked look.
 */
#include "features/modes/fragment/dimension_fragment_map.h"

#include "app/scene_director.h"
#include "design/core/battle/design_artifact.h"
#include "design/core/battle/design_artifact_type.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/feature/world/design_world_tile.h"
#include "design/table_manager.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "features/modes/fragment/fragment_endpoints.h"
#include "features/modes/fragment/popup_artifact.h"
#include "features/modes/fragment/popup_dimension_fragment_info.h"
#include "features/tutorial/scenario.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "platform/widgets/layout.h"
#include "state/artifact_production.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/design_icons.h"
#include "ui/maps/pinch_zoom.h"
#include "ui/maps/scroll_item.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/util_lists.h"

REGISTER_COMPONENT(CompDimensionFragmentTile);
REGISTER_COMPONENT(DimensionFragmentManager);

namespace {

using StageType = DesignFragmentData::StageType;

// Side of the square the defender's rig is scaled to, for a boss here and for other monsters
// below.
constexpr float kBossPixels = 300;
constexpr float kMonsterPixels = 158;
// Where the map first stands, before it is brought to the remembered stage.
constexpr float kFirstScale = 1.0200001f;
constexpr Vec3 kFirstPosition{10000, 10000, 0};
/// The margin around the tiles, in tiles on every side.
constexpr float kMarginTiles = 1.5f;
/// The unlocking effect draws this far above the tile picture.
constexpr int kOpenEffectSort = 15;

// A stage counts as held as soon as the account has a row for it, whatever the row contains.
bool IsRecorded(std::int16_t stage) { return GameData::Instance()._dimensionFragmentInfo.Contains(stage); }

}  // namespace

// ---- Placement and the open and hidden rules.

Vec2 FragmentTiles::Place(int x, int y, Vec2 tileSize) {
    // With a tile of 200 by 100 the step is 210 and rows lie 82.5 apart: x 2, y 0 lands at (525,
    // 0), and x 2, y 1 at (420, 82.5).
    const float step = 1.05f * tileSize.x;
    const float shift = y % 2 == 0 ? 0.5f * step : 0;
    return {step * static_cast<float>(x) + shift, 0.75f * 1.1f * tileSize.y * static_cast<float>(y)};
}

bool FragmentTiles::IsOpen(const DesignFragmentData& stage) {
    // This comes before the check for a pending opening, so stage 1 and stages without openers
    // never wait for an effect.
    if (stage._stage == 1 || stage._openStage.empty()) return true;
    if (GameData::Instance()._dimensionFragmentOpenRegionStage.Contains(stage._stage)) return false;
    return stage._openStage.Any(IsRecorded);
}

// Looks only at the stages waited for, not at the stage itself; UpdateState therefore asks first
// whether the stage is held or open.
bool FragmentTiles::IsHidden(const DesignFragmentData& stage) {
    return !stage._hiddenStage.empty() && !stage._hiddenStage.Any(IsRecorded);
}

// ---- A tile.

void CompDimensionFragmentTile::OnCreate() {
    // The node's name is the stage number, so it must be set before the component is added. A name
    // that is not a number gives stage 0.
    _stage = static_cast<std::int16_t>(TryParseInt(GetNode().Name()).value_or(0));
    _tileSprite = TryFind<Sprite>("");
    _off = Find("Off");
    _clear = Find("Clear");
    _shadow = Find("Shadow");
    _itemIconPosition = Find("ItemIconPosition");
    for (Widget* collider : Find("Colliders").GetAllInChildren<Widget>()) {
        // The container is itself a widget and is left out, so that only the areas below it decide
        // whether the tile is in view.
        if (&collider->GetNode() != TryFind("Colliders")) _colliders.Add(*collider);
    }
}

// Without a sprite the size is zero, which SetupWorld takes as not yet known and asks the next
// tile.
Vec2 CompDimensionFragmentTile::GetTileSize() const { return _tileSprite ? _tileSprite->Size() : Vec2{}; }

void CompDimensionFragmentTile::InitArea() {
    // Set before the call, because UpdateInfo sends an uninitialised tile back here and the two
    // would call each other without end.
    _initialize = true;
    UpdateInfo();
}

void CompDimensionFragmentTile::UpdateInfo() {
    if (!_initialize) return InitArea();
    const GameData& account = GameData::Instance();
    _designFragment = Tables().GetFragment(account._dimensionFragmentEventID, _stage);
    // A stage without a design row ends here. UpdateState and CheckOpenTile also refuse to work
    // without the row.
    if (!_designFragment) return;
    _fragmentData = account._dimensionFragmentInfo.Get(_stage);
    if (_fragmentData) _artifact = account.GetArtifact(_fragmentData->_artifactIdx);
    _designArtifact = _artifact ? Tables().GetArtifact(_artifact->_artifactId) : nullptr;
    _designArtifactType = _designArtifact ? _designArtifact->GetArtifactType() : nullptr;
    if (const auto picture = Tables().GetWorldTile(_designFragment->_tileResourceID); picture && _tileSprite)
        SetIcon(*picture, *_tileSprite);
    // The place depends on the sprite's size, so the picture is set first.
    const Vec2 at = FragmentTiles::Place(_designFragment->_posX, _designFragment->_posY, GetTileSize());
    GetNode().SetPosition({at.x, at.y, 0});
    // The old reward goes before the redraw because a held stage returns from UpdateState without
    // touching the reward.
    _itemIconPosition->DestroyChildren();
    UpdateState();
}

// A tile out of view answers false even when its stage is open.
bool CompDimensionFragmentTile::CheckOpenTile() const {
    return _initialize && _isShow && _designFragment && FragmentTiles::IsOpen(*_designFragment);
}

void CompDimensionFragmentTile::UpdateState() {
    if (!_initialize || !_isShow || !_designFragment || !_tileSprite) return;
    _tileSprite->SetEnabled(true);
    _shadow->SetActive(true);
    // Dropping the label stops UpdateArtifactTime until UpdateArtifact finds it again on a card
    // that is being shown.
    _artifactTimeLabel = {};
    const DesignFragmentData& row = *_designFragment;
    const bool isHidden = FragmentTiles::IsHidden(row);
    const bool isMonsterStage = row._stageType == StageType::DefenseMonster;
    // Held stages return from this block, so they never get a reward icon; an artifact stage goes
    // on to its card.
    if (IsRecorded(_stage)) {
        if (row._stageType == StageType::Artifact) {
            _clear->SetActive(false);
            return UpdateArtifact();
        }
        if (isMonsterStage) {
            _off->SetActive(false);
            _clear->SetActive(true);
        }
        if (_monsterDefense) _monsterDefense->SetActive(false);
        return;
    }
    _clear->SetActive(false);
    // Open is tested before hidden: a stage with one opener held is shown even if none of the
    // stages in its hidden list is.
    if (CheckOpenTile()) {
        _off->SetActive(false);
        if (isMonsterStage && !row._monsterList.empty()) ShowMonster(row._monsterList.front());
    } else if (isHidden) {
        _tileSprite->SetEnabled(false);
        _off->SetActive(false);
        _shadow->SetActive(false);
        if (_monsterDefense) _monsterDefense->SetActive(false);
    } else {
        _off->SetActive(true);
        if (_monsterDefense) _monsterDefense->SetActive(false);
    }
    // A locked stage shows its reward as well as an open one; only a stage that still counts as
    // hidden goes without.
    if (isMonsterStage && !isHidden) MakeRewardItemIcon(row._rewardType);
}

void CompDimensionFragmentTile::ShowMonster(int monsterId) {
    const auto monster = TableManager::Get<DesignMonster>().GetMonster(monsterId);
    if (!monster) {
        return Log::Normal(Format("[Error] CompOtherWorldTile - UpdateState() - not exist monster {0}", monsterId));
    }
    // Figure and rig are made on first need and kept. Later calls only switch the figure on and
    // load the monster into the same rig, so coming back into view does not stack figures.
    if (!_monsterDefense) {
        Node& figure = Instantiate("OtherWorld/Prefab/Prefab_OtherWorldMonster", &GetNode());
        figure.SetName("MonsterObj");
        // Made after the tile's buttons were wired: its press does the tile's work and does not report to the
        // director.
        Button::RouteAll(figure, this, &CompDimensionFragmentTile::Dispatch);
        _monsterDefense = figure;
    }
    _monsterDefense->SetActive(true);
    if (!_rigObject) {
        ObjectRig& rig = ObjectRig::Create(_monsterDefense->Find("RigPosition"));
        rig.GetNode().SetName("RigObj");
        _rigObject = rig;
    }
    _rigObject->Init(monster->_rigFolder, monster->_rigData, monster->GetRigSkinName(), ObjectRig::Animation::idle,
                     _monsterDefense->TryFind<Widget>("Monster"));
    _rigObject->SetRenderQValue(2);
    _rigObject->SetScaleSquare(monster->_isBoss != MonsterBossType::None ? kBossPixels : kMonsterPixels);
}

void CompDimensionFragmentTile::MakeRewardItemIcon(int itemId) {
    // Item 0 means the stage has no reward to show.
    if (itemId == 0) return;
    // TriggerExit and OpenRegionEffect switch this place off, so it has to be switched on again
    // before it is filled.
    _itemIconPosition->SetActive(true);
    // One icon at a time, however often the tile comes back into view.
    _itemIconPosition->DestroyChildren();
    ItemCard& card = ShowItemCard(_itemIconPosition->AddChild("Reward"), DisplayItem(itemId), CardType::Item_Normal);
    card.HideName();
    card.HideStackLabel();
    // Only shown: the icon comes after the tile's buttons were wired and nothing wires it, so its press reaches neither
    // the tile nor the director.
    if (card._btn) card._btn->ClearHandlers();
}

Node& CompDimensionFragmentTile::ArtifactCard() {
    if (!_artifactCard) {
        constexpr std::string_view kCardTemplate = "Prefab/Object/Prefab_ArtifactCard";
        // The lookup only feeds the log line; the card is instantiated whatever it finds.
        const bool isMissing = !FindAsset<Layout>(kCardTemplate);
        Log::Normal(Format("CompDimensionFragmentTile.UpdateArtifact - {0}, {1}", _stage, isMissing));
        Node& card = Instantiate(kCardTemplate, &GetNode());
        card.SetName("ArtifactCardObj");
        // As the monster figure: made after the tile's wiring, so its presses do their work without reporting.
        Button::RouteAll(card, this, &CompDimensionFragmentTile::Dispatch);
        _artifactCard = card;
    }
    return *_artifactCard;
}

void CompDimensionFragmentTile::UpdateArtifact() {
    // While the opening is still to be shown the card stays away under the locked cover. The scene
    // empties the list when it starts the openings, and the UpdateInfo at the end of the effect
    // then draws the card.
    if (GameData::Instance()._dimensionFragmentOpenRegionStage.Contains(_stage)) {
        _off->SetActive(true);
        return;
    }
    _off->SetActive(false);
    // Artifact indexes start at 1; a smaller one means that the stage holds no artifact.
    if (!_fragmentData || _fragmentData->_artifactIdx < 1) return;
    // Read again here because TriggerEnter reaches this through UpdateState alone, without the
    // lookup in UpdateInfo.
    _artifact = GameData::Instance().GetArtifact(_fragmentData->_artifactIdx);
    if (!_artifact) return;
    _designArtifact = Tables().GetArtifact(_artifact->_artifactId);
    _designArtifactType = _designArtifact ? _designArtifact->GetArtifactType() : nullptr;
    Node& card = ArtifactCard();
    if (const auto item = _designArtifact ? Tables().GetDesignItem(_designArtifact->_itemType) : nullptr)
        ResManager::SetAtlasAuto(card.Find<Sprite>("RewardTouch/Icon"), *item);
    _artifactNoReward = card.Find("NoReward");
    _artifactTimeLabel = card.Find<Label>("TimeLabel");
    card.SetActive(true);
    ShowArtifactCard();
    // The limit itself still counts as running: with a limit of 12:00:00 the card is live at
    // 12:00:00, with zero minutes left and the fading text, and spent from the first moment after.
    if (Util::GetCurrentTime() > _artifact->_limitTime) {
        View(card).Hide("Ing");
        ShowExpired();
    } else {
        View(card).Show("Ing");
        View(card).Show("TimeBack");
        _artifactNoReward->SetActive(false);
        UpdateArtifactTime();
    }
    // Counts only what is already stored; UpdateArtifactState adds production that has come due
    // since, at its next tick.
    View(card).Show("RewardTouch", _artifact->_getResource > 0);
}

// Needs the card and the artifact to be set. With no heroes the text is empty rather than "0".
void CompDimensionFragmentTile::ShowArtifactCard() {
    ArtifactViews::DrawArtifactCard(*_artifactCard, _designArtifactType);
    const int heroes = _artifact->_characterDataList.Count();
    View(*_artifactCard).ShowOnly("CharacterIcon", heroes > 0 ? std::to_string(heroes) : std::string());
}

void CompDimensionFragmentTile::ShowExpired() {
    const View card(*_artifactCard);
    card.Hide("TimeLabel");
    card.Hide("TimeBack");
    _artifactNoReward->SetActive(true);
    // A spent artifact that still has heroes shows their mark, and pressing NoReward then sends
    // the request that Dispatch builds; without heroes the press does nothing.
    const bool hasHeroes = !_artifact->_characterDataList.empty();
    card.Show("NoReward/IsCharacter", hasHeroes);
    card.Show("NoReward/Clear", !hasHeroes);
}

void CompDimensionFragmentTile::OnUpdate() {
    // The gate is asked last, so a tile out of view does not use up its tick.
    if (!_initialize || !_isShow || !_tickGate.Pass()) return;
    UpdateArtifactTime();
    UpdateArtifactState();
}

void CompDimensionFragmentTile::UpdateArtifactTime() {
    // ShowExpired hides the label, so this test also ends the updates once the artifact is spent.
    if (!_artifactTimeLabel || !_artifactTimeLabel->GetNode().IsActive() || !_artifact || !_artifactCard) return;
    const DateTime now = Util::GetCurrentTime();
    if (now > _artifact->_limitTime) {
        // The working mark stays as the card was drawn, until it is drawn again.
        if (!_artifactNoReward->IsActive()) ShowExpired();
        return;
    }
    const double minutes = (_artifact->_limitTime - now).TotalMinutes();
    const std::string text =
        minutes > 0 ? Format(Tables().String(Texts::kTileMinutesLeft), minutes) : Tables().String(Texts::kFadingNow);
    // Set only on a change, since the same text usually comes back every second.
    if (_artifactTimeLabel->Text() != text) _artifactTimeLabel->SetText(text);
}

void CompDimensionFragmentTile::UpdateArtifactState() {
    // Cleared first, so that every early way out, and heroes for whom no interval can be worked
    // out, leave it false.
    _isProductionTime = false;
    if (!_artifact || !_artifactCard) return;
    const DateTime now = Util::GetCurrentTime();
    const DateTime limit = _artifact->_limitTime;
    // Production stops at the limit: once the last production has reached it, nothing more can
    // come due.
    if (!_artifact->_characterDataList.empty() && _artifact->_lastProduceTime < limit) {
        List<Shared<Character>> heroes;
        for (const auto& hero : _artifact->_characterDataList) {
            // Heroes the inventory does not return are left out and do not count towards the
            // interval.
            if (auto owned = Inventory::Instance().GetCharacterDataOnlyOwner(hero._charIdx)) heroes.Add(owned);
        }
        if (const auto seconds = ArtifactEstimate::IntervalOf(heroes, _artifact->_artifactType)) {
            const DateTime next = _artifact->_lastProduceTime.AddSeconds(*seconds);
            // With the last production at 10:00 and an interval of 600 seconds, the next is due at
            // 10:10 and the flag rises just after it. With a limit of 10:05 that moment is never
            // reached, so the flag rises as soon as 10:05 has passed.
            _isProductionTime = next < now || (next > limit && now > limit);
        }
    }
    // Dispatch tests the same two conditions before it sends a request, so the button shows
    // exactly when a press would be answered.
    View(*_artifactCard).Show("RewardTouch", _artifact->_getResource > 0 || _isProductionTime);
}

bool CompDimensionFragmentTile::InitIntersects() {
    // One overlapping collider is enough. The count is left alone here; the caller raises it
    // through TriggerEnter.
    for (const Handle<Widget>& collider : _colliders) {
        if (collider && collider->WorldBounds().Overlaps(DimensionFragmentScene::_worldTriggerBounds)) return true;
    }
    // TriggerExit takes only one off the count. Setting it to zero first makes a single call hide
    // the tile, even after many frames in view.
    _curShowColliderCount = 0;
    TriggerExit();
    return false;
}

void CompDimensionFragmentTile::TriggerEnter() {
    // UpdateWorldTrigger calls this every frame, so the count is capped at the number of
    // colliders: with three it climbs 1, 2, 3 and stays there.
    _curShowColliderCount = std::min(_colliders.Count(), _curShowColliderCount + 1);
    // Only the step from hidden to shown redraws; a tile already in view returns here.
    if (_curShowColliderCount < 1 || _isShow) return;
    _isShow = true;
    // Switched on before the redraw, because UpdateState may switch it off again for a hidden
    // stage.
    if (_tileSprite) _tileSprite->SetEnabled(true);
    _initialize ? UpdateState() : InitArea();
}

void CompDimensionFragmentTile::TriggerExit() {
    _curShowColliderCount = std::max(_curShowColliderCount - 1, 0);
    if (_curShowColliderCount > 0 || !_isShow) return;
    _isShow = false;
    if (_tileSprite) _tileSprite->SetEnabled(false);
    // The figure and the card are made on need, so their handles may be empty. UpdateState
    // switches on again whatever the stage calls for.
    for (Handle<Node>* part : {&_off, &_clear, &_shadow, &_monsterDefense, &_artifactCard, &_itemIconPosition}) {
        if (*part) (*part)->SetActive(false);
    }
}

void CompDimensionFragmentTile::OpenRegionEffect() {
    // Presses are ignored from here until EndOpenEffect lowers the flag.
    _isOpenEffect = true;
    // A tile that was not drawn is first given its locked look, so that the effect has something
    // to unlock.
    if (_tileSprite && !_tileSprite->IsEnabled()) {
        _tileSprite->SetEnabled(true);
        _off->SetActive(true);
    }
    // The artifact's card is covered too and comes back with the redraw at the end.
    if (_artifact) {
        _off->SetActive(true);
        if (_artifactCard) _artifactCard->SetActive(false);
    }
    _itemIconPosition->SetActive(false);
    Node& effect = Instantiate("World/Prefab_FX_LockOpen", &Find("OpenEffect"));
    effect.SetName("OpenEffect");
    if (_tileSprite && effect.TryGet<Sprite>()) effect.Get<Sprite>().SortAt(*_tileSprite, kOpenEffectSort);
    effect.Add<AnimationSequence>().PlaySequence("Ani_FX_RankingOpen", [this](Node& shown) { EndOpenEffect(shown); });
}

void CompDimensionFragmentTile::EndOpenEffect(Node& effect) {
    // The redraw comes before the effect is removed, so the opened tile is already in place when
    // the effect disappears. The stage must have left the pending list by now, or it would be
    // drawn locked again.
    UpdateInfo();
    effect.Destroy();
    if (auto* scene = DimensionFragmentScene::Current()) scene->NextShowEffect();
    _isOpenEffect = false;
}

void CompDimensionFragmentTile::AddNewEssenceProduction(int itemID, std::int64_t count) {
    // The account's expedition flag suppresses the pop-up, as does a tile that is out of view.
    if (!_initialize || !_isShow || GameData::Instance()._expeditionInfo->_isExpedition) return;
    if (!_artifact || !_artifactCard) return;
    Node& place = _artifactCard->Find("RewardPosition");
    place.DestroyChildren();
    // Hangs from the tile and only borrows the world position of the card's place, so it does not
    // depend on the card staying active.
    Node& reward = Instantiate("World/Prefab_Reward", &GetNode());
    reward.SetWorldPosition(place.WorldPosition());
    if (const auto item = Tables().GetDesignItem(itemID))
        ResManager::SetAtlasAuto(reward.Find<Sprite>("Reward/Icon"), *item);
    View(reward).SetText("Reward/Label", Format("+{0:N0}", count));
    // The animation runs on the inner node, so its end destroys the parent and with it the whole
    // pop-up.
    reward.Find("Reward").Add<AnimationSequence>().PlaySequence("Ani_ExpeditionVisitorReward", 0.1f,
                                                                [](Node& shown) { shown.Parent()->Destroy(); });
}

void CompDimensionFragmentTile::Message(Button& button) {
    // The director hears of the press even when Dispatch ignored it.
    Dispatch(button);
    SceneDirector::Instance().ButtonMsg(button);
}

// Decides by the button's name alone, so renaming a node in a prefab cuts its press off from the
// work here.
void CompDimensionFragmentTile::Dispatch(Button& button) {
    if (_isOpenEffect) return;
    const std::string& name = button.Name();
    const int eventId = GameData::Instance()._dimensionFragmentEventID;
    const auto startStory = [&] {
        if (_designFragment && _designFragment->_beforeScenario > 0)
            Scenario::CheckScenario(_designFragment->_beforeScenario, _designFragment->_id);
    };
    const auto openInfo = [&] {
        Popups().Show<PopupDimensionFragmentInfo>().InitPopup(CheckOpenTile(), eventId, _stage);
    };
    // A locked tile opens the pop-up without the story; CheckOpenTile tells the pop-up whether the
    // stage is open.
    if (name == "Off") return openInfo();
    if (name == "Monster") {
        startStory();
        return openInfo();
    }
    if (name == "ArtiFact") {
        startStory();
        if (_artifact) Popups().Show<PopupArtifact>().InitPopup(_artifact->_idx);
        return;
    }
    if (name == "RewardTouch") {
        if (!_artifact || (_artifact->_getResource < 1 && !_isProductionTime)) return;
        const std::int64_t idx = _artifact->_idx;
        // The request captures the index by value and so does not depend on the tile's artifact
        // staying the same.
        return SendRequest<WWWGetArtifactProduction>([idx](auto& input) { input._artifactIdx = idx; }, &button);
    }
    if (name == "NoReward") {
        if (!_artifact || _artifact->_characterDataList.empty()) return;
        const std::int64_t idx = _artifact->_idx;
        SendRequest<WWWDeployArtifact>(
            [idx](auto& input) {
                input._artifactIdx = idx;
                input._isDestroy = true;
            },
            &button);
    }
}

// ---- The map.

void DimensionFragmentManager::OnCreate() {
    Log::Normal("DimensionFragmentManager.InitWorld");
    _world = Find("WorldRoot/World");
    _worldScrollItem = _world->Get<ScrollItem>();
    _designFragmentEvent = Tables().GetFragmentEvent(GameData::Instance()._dimensionFragmentEventID);
    if (_designFragmentEvent)
        Find<Sprite>("WorldBack").SetSprite(_designFragmentEvent->_folder, _designFragmentEvent->_image);
    SetupWorld();
    // Deferred, so that the reset runs after the map has been created.
    Delay(0, &DimensionFragmentManager::ResetWorldPosition);
}

void DimensionFragmentManager::SetupWorld() {
    Log::Normal("DimensionFragmentManager.SetupWorld");
    // Tiles and their index are dropped together, so the list keeps no handles to tiles of an
    // earlier build.
    _world->DestroyChildren();
    _dicCompTileList.Clear();
    _tileParent = _world->AddChild("TileParent");
    if (!_designFragmentEvent) return;
    for (const auto& row : _designFragmentEvent->GetFragmentList()) {
        Node& object = Instantiate("DimensionFragment/Prefab_DimensionFragmentTile", _tileParent.Get());
        // Named before the component is added, since the tile reads its stage from the name.
        object.SetName(std::to_string(row->_stage));
        CompDimensionFragmentTile& tile = object.Add<CompDimensionFragmentTile>();
        // Places the tile and sets its picture, which the measuring below relies on.
        tile.InitArea();
        _dicCompTileList.Set(row->_stage, tile);
        // The first tile with a real size sets the measure for the margin.
        if (_tileSize.x == 0 || _tileSize.y == 0) _tileSize = tile.GetTileSize();
    }
    const Rect bounds = BoundsOfChildren(*_tileParent, *_tileParent).value_or(Rect{});
    // Tiles spanning 2000 by 1000 with a tile size of 200 by 100 give 2600 by 1300: three tile
    // sizes are added along each axis.
    const Vec2 size{std::floor(bounds.Width() + 2 * kMarginTiles * _tileSize.x),
                    std::floor(bounds.Height() + 2 * kMarginTiles * _tileSize.y)};
    _world->Get<Widget>().SetSize(size);
    _world->Get<TouchBox>().SetSize(size);
    const Vec2 centre = bounds.Centre();
    // Moving the parent by the negative centre puts the middle of the tiles on the world's origin:
    // a centre of (900, 400) gives (-900, -400).
    _tileParent->SetPosition({-centre.x, -centre.y, 0});
    // Tiles start out as shown, so those outside the box are hidden here, once all of them have
    // their final place.
    for (const auto& [stage, tile] : _dicCompTileList) {
        if (tile) tile->InitIntersects();
    }
}

void DimensionFragmentManager::ResetWorldPosition() {
    _world->Get<PinchZoom>().SetEnabled(true);
    _worldScrollItem->SetEnabled(true);
    _world->SetScale({kFirstScale, kFirstScale, 1});
    _world->SetPosition(kFirstPosition);
    Delay(0.2f, &DimensionFragmentManager::MoveFocusTile);
}

void DimensionFragmentManager::MoveFocusTile() {
    GameData& account = GameData::Instance();
    CompDimensionFragmentTile* tile = FindCompTile(account._focusDimensionFragmentStage);
    // The remembered stage may have no tile in this event. Stage 1 then takes its place and is
    // also written to the event's own setting.
    if (!tile) {
        tile = FindCompTile(1);
        Option::SetOption(FragmentAnswers::FocusSetting(account._dimensionFragmentEventID), std::int16_t{1});
    }
    if (tile) Util::MoveScrollItem(*_worldScrollItem, tile->GetNode(), true, false);
}

void DimensionFragmentManager::UpdateWorldTrigger() {
    for (const auto& [stage, tile] : _dicCompTileList) {
        // InitIntersects has already hidden a tile that is out of view, so only entering is left
        // to do here.
        if (tile && tile->InitIntersects()) tile->TriggerEnter();
    }
}

void DimensionFragmentManager::UpdateWorldState(int stage) {
    if (stage != kEveryTile) {
        if (CompDimensionFragmentTile* tile = FindCompTile(stage)) tile->UpdateInfo();
        return;
    }
    for (const auto& [each, tile] : _dicCompTileList) {
        if (tile) tile->UpdateInfo();
    }
}

void DimensionFragmentManager::OpenRegionEffect(std::int16_t stage) {
    if (!FindCompTile(stage)) return;
    Delay(0.1f, [this, stage] {
        // Looked up again, because the tile may be gone by the time the delay has passed.
        if (CompDimensionFragmentTile* tile = FindCompTile(stage)) tile->OpenRegionEffect();
    });
}

CompDimensionFragmentTile* DimensionFragmentManager::FindCompTile(int stage) const {
    // Without the range test the cast would wrap: 65537 would become 1 and find the wrong tile.
    if (stage < INT16_MIN || stage > INT16_MAX) return nullptr;
    return _dicCompTileList.Get(static_cast<std::int16_t>(stage)).Get();
}

// Compares with the artifact each tile last read, so a tile that has not read its artifact yet is
// not found.
CompDimensionFragmentTile* DimensionFragmentManager::FindCompTileFromArtifact(std::int64_t artifactIdx) const {
    for (const auto& [stage, tile] : _dicCompTileList) {
        if (tile && tile->GetArtifactData() && tile->GetArtifactData()->_idx == artifactIdx) return tile.Get();
    }
    return nullptr;
}
