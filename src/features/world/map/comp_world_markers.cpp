/*
 * Draws the markers on one area of the world map for essences, sanctums, camps, suppressors and
 * story rewards, and lets collected rewards rise from them. A redraw starts from the area's
 * record, follows the index in it to a record in the inventory, and then builds, refreshes, hides
 * or removes the marker. The marker roots are kept between redraws, and what they show at that
 * moment is partly used as memory, so the order of reading and setting marks matters. Essences,
 * sanctums and camps also ask for a new calculation from here, spaced out in time and held back
 * while `_is53591` is set.
 */
#include "app/global.h"
#include "design/core/items/design_item.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_essence_production_type.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/world/map/area_text.h"
#include "features/world/map/comp_world.h"
#include "features/world/world_links.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/action_points.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/new_essence.h"
#include "state/records/suppressor.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "ui/cards/cards.h"
#include "ui/design_icons.h"
#include "ui/messages/quick_notice.h"
#include "ui/motion/animation_sequence.h"
#include "ui/util_nodes.h"

namespace {

constexpr float kRewardInterval = 0.1f;

/// Lets "+amount" rise from `start`, and answers its icon.
Sprite& AddRisingReward(Node& area, const Node& start, std::int64_t amount, float delay) {
    // The effect hangs under the area and only borrows the position of `start`, so it is not part
    // of the marker, and removing the marker does not take it along.
    Node& effect = Instantiate("World/Prefab_Reward", &area);
    effect.SetWorldPosition(start.WorldPosition());
    View(effect).FillText("Reward/Label", amount);
    // The clip runs on the child "Reward", so its end has to destroy the parent to remove the
    // whole effect. The icon handed back goes with it, so callers set its picture at once and do
    // not keep it.
    effect.Find("Reward").Add<AnimationSequence>().PlaySequence("Ani_ExpeditionVisitorReward", delay,
                                                                [](Node& reward) { reward.Parent()->Destroy(); });
    return effect.Find<Sprite>("Reward/Icon");
}

/// One coin for each of `count`, each showing an equal share of `money`, a tenth of a second apart.
void AddRisingCoins(Node& area, const Node& start, int count, int money) {
    // Keeps the division below from dividing by zero.
    if (count < 1) return;
    // Whole-number division drops the remainder: 100 for 3 coins shows 33 on each, started after
    // 0, 0.1 and 0.2 seconds, and the last 1 is not shown.
    const int share = money / count;
    for (int i = 0; i < count; ++i) AddRisingReward(area, start, share, static_cast<float>(i) * kRewardInterval);
}

// Leaves the sprite as it is when the design's type is not in the table. Folder and atlas are
// joined with nothing put between them.
void SetMaterialIcon(const DesignEssenceProductionData& design, Sprite& sprite) {
    if (const auto type = Tables().GetDesignEssenceProductionType(design._type)) {
        sprite.SetSprite(type->_material_folder + type->_material_atlas, type->_material_image);
    }
}

// Shows hours alone from one hour up, and minutes alone below that. `Minutes()` is enough there,
// because under an hour no minutes are hidden in an hour part: 45 minutes and 30 seconds give 45.
std::string ShieldText(TimeSpan left) {
    return left.TotalHours() >= 1 ? Format(Tables().String(Texts::kHoursShort), ToInt32(left.TotalHours()))
                                  : Format(Tables().String(Texts::kMinutesShort), left.Minutes());
}

// The same `_essenceId` is looked up in one of two tables, and the state decides which: an own
// sanctum is in the production table, one in any other state in the invite table. The result may
// be empty.
Shared<EventSanctumData> DesignOf(const NewEssenceData& sanctum) {
    if (sanctum._essenceState == NewEssenceData::kStateOwn)
        return Tables().getEventEssenceProduction(sanctum._essenceId);
    return Tables().getEventEssenceInvite(sanctum._essenceId);
}

}  // namespace

// Ends in one of three ways: an area without an essence loses its marker, an essence whose record
// or design is not found has it hidden, and otherwise it is built once and refreshed. An area
// without a record of its own takes the hiding way too. While the area is not drawn or a visit is
// on, the marker is left untouched.
void CompWorld::UpdateEssenceState() {
    if (!IsDrawn() || GameData::Instance().IsExpedition()) return;
    ReadWorld();
    if (_world && _world->_findEssenceIdx < 1) {
        Util::SafeDestroy(_essenceRoot);
        return;
    }
    const auto essence = _world ? Inventory::Instance().GetEssence(_world->_findEssenceIdx) : nullptr;
    const auto design = essence ? essence->GetDesignEssenceProduction() : nullptr;
    // A record that is missing for now only hides the marker: it keeps its marks, so that an attack already told of
    // is not told again when the record returns.
    if (!design) {
        if (_essenceRoot) _essenceRoot->SetActive(false);
        return;
    }
    const bool isNew = !_essenceRoot;
    if (isNew) _essenceRoot = BuildMarker("World/Prefab_AreaSupplier", "DungeonPosition", "Essence");
    // ShowEssenceMarks takes a visible "Lose" to mean that the attack was already announced, so a
    // new marker has to start with it hidden, or the first attack could pass without a notice.
    if (isNew) View(*_essenceRoot).Hide("Supplier/Lose");
    _essenceRoot->SetActive(true);
    View(*_essenceRoot).Show("Supplier");
    SetMaterialIcon(*design, _essenceRoot->Find<Sprite>("Supplier/GetEssence"));
    UpdateIcon(*design, _essenceRoot->Find("Supplier"));
    ShowEssenceMarks(*essence);
}

// Needs both `_essenceRoot` and `_world`. The flags are worked out together before any mark is
// touched, because several of them exclude one another.
void CompWorld::ShowEssenceMarks(const Essence& essence) {
    const int userId = GameData::Instance()._userId;
    const DateTime now = Util::GetCurrentTime();
    const EssenceOwner& owner = essence._owner;
    const bool isMine = owner._userId == userId;
    // Spent means that the amount has reached its maximum, that less than a second is left, or
    // that nobody owns it. This overrides the marks for rival, attack, new owner, defence and
    // shield.
    const bool isSpent =
        essence._essence >= essence._maxEssence || (essence._limitTime - now).TotalSeconds() < 1 || owner._userId < 1;
    const int lastOwner = _world->_findEssenceLastOwner;
    // The last owner noted on the area must be neither the player nor the present owner. For
    // player 7, a note of 5 with owner 9 gives "New", while a note of 9 or of 7 with owner 9 gives
    // "Others". A note of 5 with owner 7 also gives "New", although the essence is the player's
    // own.
    const bool hasNewOwner = !isSpent && lastOwner != userId && lastOwner != owner._userId;
    const bool isRivals = !isSpent && !isMine && !hasNewOwner;
    const bool isAttacked = !isSpent && isMine && owner._getOffense > 0;
    // Does not depend on `isSpent`, so a used-up essence can still show its harvest. The character
    // in the first slot must also be found in the inventory.
    const bool hasHarvest =
        isMine && owner._manager._getEssence > 0 && Inventory::Instance().GetCharacterData(owner._manager._mngSlot1);
    // The shield gives way to the other marks listed here. "NoFuel" and "Win" are not among them
    // and can stand beside it.
    const bool isShielded =
        essence._protectionTime > now && !(isSpent || hasHarvest || isRivals || isAttacked || hasNewOwner);

    const View marks = _essenceRoot->Find("Supplier");
    // Must come before "Lose" is set below: the notice goes out only when the mark turns from
    // hidden to shown, so one lasting attack is announced once. When the attack ends the mark is
    // hidden, and the next one is announced again.
    if (isAttacked && !marks.GetNode().Find("Lose").IsActive())
        QuickNotice::AddSupplier(essence._idx, essence._essenceId);
    marks.Show("NoEssence", isSpent);
    marks.Show("New", hasNewOwner);
    marks.Show("Others", isRivals);
    marks.Show("Lose", isAttacked);
    marks.Show("GetEssence", hasHarvest);
    marks.Show("NoFuel", isMine && owner._manager._setMaterial < 1);
    marks.Show("Win", !isSpent && isMine && owner._getDefence > 0);
    marks.SetText("Win/Label", owner._getDefence);
    marks.Show("Shield", isShielded);
    if (isShielded) marks.SetText("Shield/Label", ShieldText(essence._protectionTime - now));
}

// Asks for a new calculation of an essence that is producing for the player; `_essenceGate` spaces
// the requests.
void CompWorld::UpdateEssence() {
    if (Global::Instance()._is53591 || !_essenceGate.Pass() || !_world || GameData::Instance().IsExpedition()) return;
    const int userId = GameData::Instance()._userId;
    const auto essence = Inventory::Instance().GetEssence(_world->_findEssenceIdx);
    // Both the owner noted on the area and the owner in the essence's record must be the player,
    // so nothing is asked for while the two disagree.
    if (!essence || _world->_findEssenceLastOwner != userId || essence->_owner._userId != userId) return;
    const EssenceManager& manager = essence->_owner._manager;
    // Without a worker in the first slot, without material, or with the amount at its maximum
    // there is nothing to produce, and no request goes out.
    if (manager._mngSlot1 > 0 && manager._setMaterial > 0 && essence->_essence < essence->_maxEssence) {
        WorldLinks::RequestEssenceCalculation(essence->_idx);
    }
}

// The essence's marker stands whether or not the area can be explored, and so do the rewards that rise from it.
void CompWorld::AddEssenceGetFx(std::int64_t amount) {
    if (!DrawsHomeArea() || !_essenceRoot) return;
    const auto essence = Inventory::Instance().GetEssence(_world->_findEssenceIdx);
    if (!essence) return;
    SetMaterialIcon(*essence->GetDesignEssenceProduction(),
                    AddRisingReward(GetNode(), _essenceRoot->Find("Supplier/RewardPosition"), amount, 0));
}

void CompWorld::AddEssenceDefenceGetFx(int count, int money) {
    // The marker outlives a record that is missing for now, so the record is asked for itself.
    if (!DrawsHomeArea() || !_essenceRoot || !Inventory::Instance().GetEssence(_world->_findEssenceIdx)) return;
    AddRisingCoins(GetNode(), _essenceRoot->Find("Supplier/RewardPosition"), count, money);
}

void CompWorld::AddVisitorRewardFx(int count, int money) {
    // The redraw comes first, so the check below sees the dungeon marker as it stands afterwards.
    // Without one, no coins rise.
    UpdateWorldInfo();
    if (_dungeonRoot) AddRisingCoins(GetNode(), _dungeonRoot->Find("Dungeon/VisitorRewardPosition"), count, money);
}

void CompWorld::AddNewEssenceProduction(int itemId, std::int64_t count) {
    if (!DrawsHomeArea() || !_eventEssenceRoot) return;
    Sprite& icon = AddRisingReward(GetNode(), _eventEssenceRoot->Find("Marks/RewardPosition"), count, kRewardInterval);
    // An unknown item still lets the amount rise, with the icon the prefab came with.
    if (const auto item = Tables().GetDesignItem(itemId)) SetIcon(*item, icon);
}

// A sanctum stands whether or not the area can be explored: the lock of the detailed quick search hides neither it
// nor its calculation.
void CompWorld::UpdateEventEssence() {
    if (!IsDrawn()) return;
    // The record is read again before DrawsHomeArea is asked, because that answer depends on the
    // area having one.
    ReadWorld();
    if (!DrawsHomeArea()) return;
    if (_world->_eventEssenceIdx < 1) {
        Util::SafeDestroy(_eventEssenceRoot);
        return;
    }
    const auto sanctum = Inventory::Instance().GetEventEssence(_world->_eventEssenceIdx);
    const auto design = sanctum ? DesignOf(*sanctum) : nullptr;
    const DateTime now = Util::GetCurrentTime();
    // Production short of its target is calculated again once a minute has passed since the last
    // request. It needs the record and its design, so without them only the first request is made.
    const bool isStale = design && sanctum->_makeCount < design->_makeCount && _nextUpdateTime < now;
    if ((!isInitLoadEventEssence || isStale) && !Global::Instance()._is53591) {
        // Set before the request goes out, so that redraws made while the answer is on its way do
        // not ask again.
        isInitLoadEventEssence = true;
        _nextUpdateTime = now.AddMinutes(1);
        WorldLinks::RequestSanctumCalculation(_world->_eventEssenceIdx,
                                              !sanctum || WorldLinks::IsSanctumPopupOpen(*sanctum));
    }
    if (!design) return;
    // Buttons are routed only when the marker is built, and go to EventEssenceMessage instead of
    // the area's general Message.
    if (!_eventEssenceRoot) {
        _eventEssenceRoot = BuildMarker("World/Prefab_AreaSanctumCard2", "DungeonPosition", "SanctumObj");
        Button::RouteAll(*_eventEssenceRoot, this, &CompWorld::EventEssenceMessage);
    }
    const View marker = *_eventEssenceRoot;
    SetIcon(*design, _eventEssenceRoot->Find<Sprite>("Sanctum"));
    marker.SetSprite("Marks/JobIcon", sanctum->GetJobIcon());
    marker.SetText("Marks/LV", design->_level);
    if (const auto item = Tables().GetDesignItem(sanctum->_makeItemType)) {
        SetIcon(*item, _eventEssenceRoot->Find<Sprite>("Marks/RewardTouch/Icon"));
    }
    ShowSanctumMarks(*sanctum, design->_makeCount);
}

// True once the player's time in an occupied sanctum they were invited to has run out. With a
// limit of 3600 seconds and a join at 12:00:00, it is still false at 13:00:00 and true just after.
// Without a join record, or in another state, it is false.
bool CompWorld::IsBannedFrom(const NewEssenceData& sanctum) {
    const auto join = sanctum.GetJoinTime(GameData::Instance()._userId);
    if (!join || sanctum._essenceState != NewEssenceData::kStateInvitedOccupied) return false;
    const int banSeconds = Tables().GameConfigInt("eventEssenceInviteBanTime");
    const DateTime joined = DateTime::ParseExact(join->_strJoinTime, "yyyy-MM-dd HH:mm:ss");
    return Util::GetCurrentTime() > joined.AddSeconds(banSeconds);
}

// Each case sets only the marks it names; the others keep what the last redraw gave them.
void CompWorld::ShowSanctumMarks(NewEssenceData& sanctum, int targetCount) {
    // The first case that fits ends the method: time run out, no share of the player's, a state
    // other than invited, then an open invitation.
    const View marks = _eventEssenceRoot->Find("Marks");
    if (IsBannedFrom(sanctum)) {
        marks.Show("NoReward");
        return;
    }
    const auto share = sanctum.GetEventEssenceUser(GameData::Instance()._userId);
    if (!share) return;
    if (sanctum._essenceState != NewEssenceData::kStateInvited) {
        marks.Hide("NotOccupy");
        marks.Hide("LimitTime");
        // These two never show together. With a target of 50 and no share to collect, "NoReward"
        // appears when 50 are made, but at 30 neither does.
        marks.Show("RewardTouch", share->_getEssence > 0);
        marks.Show("NoReward", share->_getEssence == 0 && sanctum._makeCount == targetCount);
        return;
    }
    const TimeSpan left = sanctum.LIMIT_TIME() - Util::GetCurrentTime();
    if (left.TotalSeconds() > 0) {
        marks.Show("NotOccupy");
        marks.Show("LimitTime");
        marks.SetText("LimitTime/Label", HoursAndMinutes(left));
        return;
    }
    marks.Hide("LimitTime");
    marks.Show("NoReward");
}

// Either index is enough to say that there is a camp, but the record itself is looked up by the
// area's id. The result may be empty, so callers test it.
Shared<WorldCamp> CompWorld::GetCamp(bool isLockedToo) const {
    const bool isDrawn = isLockedToo ? DrawsHomeArea() : DrawsOwnMarkers();
    const bool hasCamp = isDrawn && (_world->_campIdx > 0 || _world->_campBaseIdx > 0);
    return hasCamp ? Inventory::Instance().GetWorldCamp(_worldID) : nullptr;
}

void CompWorld::UpdateCamp() {
    constexpr int kTextRivalCamp = 4596;
    ReadWorld();
    const auto camp = GetCamp(false);
    // Done before the early return, so that a marker already built disappears when the camp ends
    // or an explorer arrives. It is only hidden, and serves again later.
    if (_campRoot) _campRoot->SetActive(camp && !HasExplorer());
    if (!camp || HasExplorer()) return;
    if (!_campRoot) _campRoot = BuildMarker("World/Prefab_AreaCamp", "EtcPosition/Etc", "Camp");

    const View icon = _campRoot->Find("CampIcon");
    // A camp with another camp's index is a rival's and shows a fixed name; the player's own shows
    // the time left instead.
    const bool isOwn = camp->_otherCampIdx < 1;
    if (const auto design = camp->getDesignData()) SetIcon(*design, icon.GetNode().Find<Sprite>("Icon"));
    icon.SetText("CampName", Tables().String(kTextRivalCamp)).SetActive(!isOwn);
    icon.SetText("TimeLimit", Util::getStrCampRemainTime(camp->_endTime - Util::GetCurrentTime())).SetActive(isOwn);
    icon.SetText("Lv/Label", camp->_level);
    icon.Show("RewardStack", isOwn && camp->_itemCount + camp->_itemCountBonus > 0);
    // With `_campIdx` set, only the plain count is written: 3 items and 2 bonus items read "3".
    // For a camp base they read "3 + 2".
    icon.SetText("RewardStack",
                 Format(_world->_campIdx > 0 ? "{0}" : "{0} + {1}", camp->_itemCount, camp->_itemCountBonus));
}

// A camp works on whether or not the area can be explored: the lock of the detailed quick search, which hides its
// marker with the area's other marks, does not stop its calculation.
void CompWorld::RequestUpdateCampState() {
    const auto camp = GetCamp(true);
    if (!camp || camp->_characterIdxs.empty() || camp->_otherCampIdx != 0 || Global::Instance()._is53591) return;
    // The gate is asked last, so only a camp that can be calculated uses it.
    if (_campGate.Pass()) WorldLinks::RequestCampCalculation(*camp);
}

void CompWorld::UpdateSuppressor() {
    ReadWorld();
    const bool isShown = DrawsOwnMarkers() && !HasExplorer() && _world->_suppressorIdx > 0;
    if (_suppressorRoot) _suppressorRoot->SetActive(isShown);
    // If the index is set but the record is not found, a marker already built stays in sight with
    // its last contents.
    const auto suppressor = isShown ? Inventory::Instance().GetSuppressor(_world->_suppressorIdx) : nullptr;
    if (!suppressor) return;
    if (!_suppressorRoot) {
        _suppressorRoot = BuildMarker("World/Prefab_AreaSuppressor", "EtcPosition/Etc", "SuppressorRoot");
        Button::RouteAll(*_suppressorRoot, this, &CompWorld::SelectSuppressor);
    }
    using enum SuppressorData::SuppressorState;
    View(*_suppressorRoot).Show("CampIcon/SuppressorSpeedUp", suppressor->_isBoost);
    const View state = _suppressorRoot->Find("CampIcon/SuppressorState");
    state.Show("SuppressorStop", suppressor->_state == STOP);
    state.Show("SuppressorLVUP", suppressor->_state == LEVEL_UP);
    state.Show("SuppressorComplete", suppressor->_state == RUNNING);
    state.SetText("SuppressorComplete/Label", suppressor->_stabilityPoint);
    // Independent of the three states above. The list's length is the highest level: with 5
    // entries the mark shows from level 5 on.
    state.Show("SuppressorMaxLV", suppressor->_stabilityLevel >= _designWorld->_needSuppressorValueList.Count());
}

void CompWorld::UpdateSenarioReward() {
    if (!IsDrawn() || GameData::Instance().IsExpedition() || !TryFind("DungeonPosition")) return;
    Shared<DesignScenarioData> reward;
    // The first group whose last step has a reward decides alone. If it is already complete, no
    // reward is shown, even when a later group still has one; groups without a reward are passed
    // over.
    for (const int group : Tables().getScenarioListFromWorldID(0, _worldID)) {
        const auto last = Tables().getScenarioLastStep(group);
        if (!last || last->_rewardID == 0) continue;
        if (!Inventory::Instance().IsScenarioComplete(group)) reward = last;
        break;
    }
    Node* marker = TryFind("DungeonPosition/ScenarioReward");
    if (marker && !reward) marker->DestroyNow();
    // A marker found above ends the call in either case: it was just destroyed, or it still stands
    // and is not built a second time. After the destroy, the pointer is only compared and no
    // longer followed.
    if (marker || !reward || !Tables().GetDesignItem(reward->_rewardID)) return;
    // The place and the name given here make up the path by which the next call finds the marker,
    // as no handle is kept for it.
    Node& holder = BuildMarker("World/Prefab_ScenarioReward", "DungeonPosition", "ScenarioReward").Find("ItemPosition");
    ShowRewardCard(holder, reward->_rewardID, reward->_rewardValue, CardType::Item_Normal);
}
