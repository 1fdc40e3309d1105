/*
 * Turns a press of a start button into the battle request of the popup's type. Message leads to
 * Start, which checks the party and the price and then calls the start named in the type's rules;
 * when that returns true, CloseAfterStart saves the slot and closes the popup. A start that must
 * ask the player first returns false, and the answer goes on in a method such as OnBattleRaidBoss
 * or SendSideModeBattle. Many starts test or set _isBattleStart, so that a second press or a late
 * answer does not send another battle.
 */
#include "app/scene_director.h"
#include "battle/flow/party/saved_parties.h"
#include "battle/flow/party/start_condition_rules.h"
#include "battle/flow/popup_battle.h"
#include "battle/flow/requests/battle_endpoint.h"
#include "battle/flow/requests/battle_links.h"
#include "battle/flow/requests/mode_battles.h"
#include "battle/flow/requests/occupation_battles.h"
#include "battle/flow/requests/world_battles.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/feature/modes/design_library.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/table_manager.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/friends/popup_friends.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "features/modes/dimension/popup_dimension_tower_auto.h"
#include "features/modes/dimension_popups.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "features/modes/library/library_scene.h"
#include "features/modes/library_manager.h"
#include "features/raid/raid_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "model/item.h"
#include "state/currency.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/agit.h"
#include "state/records/dungeon.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/costs/check_consume.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextAskBossBattle = 60270;
constexpr int kTextPointRefill = 64311;
constexpr int kTextLibraryNoPoint = 92011, kTextLibraryRefillMinutes = 92013, kTextLibraryRefillHours = 92012;
constexpr int kFullSideModeParty = 5;
constexpr float kOpenEffectDelay = 0.4f;

using Condition = StartConditionType;

// Serves the inputs that have both _worldIdx and _worldId. An area the inventory does not hold
// goes with index 0, while its id is still sent.
template <class Input>
void NameArea(Input& input, int worldId) {
    const auto area = Inventory::Instance().GetWorld(worldId);
    input._worldIdx = area ? area->_idx : 0;
    input._worldId = worldId;
}

/// Tries used in the raid's current round, and the most that may be.
std::pair<int, int> RaidTries(const RaidGuild& raid) {
    // The counts come back through the two references; the call's own result is not needed here.
    int used = 0, most = 0;
    raid.IsValidBattleCount(used, most);
    return {used, most};
}

}  // namespace

void PopupBattle::Message(Button& button) {
    const std::string& name = button.Name();
    // The slots and the save button share the names "On" and "Off", so only the parent's name
    // tells them apart.
    const Node* parent = button.GetNode().Parent();
    const std::string parentName = parent ? parent->Name() : "";
    if (name == "Close") {
        // An area explored meanwhile shows its opening once the map is seen again.
        WorldScene::IfMap(&WorldManager::OpenEffectAfter, kOpenEffectDelay);
        Close();
    } else if (name == "FriendJoin") {
        if (!FriendsManager::Instance().isFriendsBattleFull()) {
            Popups().Show<PopupFriends>().InitPopup(PopupFriends::Tab::TabJoinBattle);
        }
    } else if (name == "Character" || name == "Monster") {
        SwitchStrip();
    } else if (name == "Occupy" || name == "ExpeditionStart" || name == "DimensionTowerStart") {
        Start();
    } else if (name == "AutoPlay") {
        ChangeAutoPlay();
    } else if (name == "Off") {
        // "Off" is the picture of a slot that is not chosen, or of a save button with an edit
        // waiting. Pressing the "On" of the current slot therefore does nothing.
        if (!Rules().HasPartySlots()) return;
        if (parentName == "Save") return SaveParty();
        const auto n = TryParseInt(parentName);
        // The buttons count from 1 and the slots from 0: "Off" under "3" chooses slot 2. A
        // parent's name that is not a number in range is ignored.
        if (n && *n >= 1 && *n <= kSlotCount) UpdatePartySlot(static_cast<ePartySlot>(*n - 1));
    } else if (name == "CheckBox") {
        // Changes only the popup's own flag; Start stores it through SaveBattleSkip.
        _isBattleSkip = !_isBattleSkip;
        UpdateBattleSkip();
    } else if (name == "AgitBuff") {
        BattleLinks::ShowGuildHallBuffs(_battleType, EnemyDesignIds());
    } else if (name == "On" && parentName == "StatDetail") {
        ShowStatDetail();
    }
}

void PopupBattle::Start() {
    // Comes before the checks, so the choice is kept even when the battle does not start.
    SaveBattleSkip();
    if (_selectList.empty()) return ToastCenter(Texts::kChooseAFighter);
    // Without a consume script there is no price to check, and the start goes on.
    if (_checkConsumeScript && _checkConsumeScript->check() != CheckConsume::eResult::result_Completed) {
        MsgBox::Tell(Texts::kCannotPay);
        return;
    }
    // Reported only when a monster is in the party, since a party of heroes alone does not
    // complete this step.
    if (!Tutorial::IsTutorialComplete(TutorialGroup::BattleMonster) &&
        _selectList.Any([](const auto& unit) { return IsMonsterUnit(*unit); }))
        Tutorial::SendTutorial(TutorialGroup::BattleMonster);
    const BattlePartyRules::Start start = Rules().start;
    // A type without a start of its own goes straight to saving and closing. A start that returns
    // false leaves the popup as it is, because it refused, waits for an answer or has dealt with
    // the popup itself.
    if (!start || (this->*start)()) CloseAfterStart();
}

void PopupBattle::CloseAfterStart() {
    // Types with a single party are not saved here; the raid has already saved its own before it
    // sends.
    if (Rules().HasPartySlots()) SaveParty();
    Close();
}

// Sorts the selection into the input's two lists and keeps its order within each: hero, monster,
// hero gives two hero indexes and one monster index. With heroesOnly the monsters are left out
// altogether and do not slip in among the heroes.
template <class Input>
void PopupBattle::FillParty(Input& input, bool heroesOnly) const {
    // A friend's lent unit goes as index 0; the friend itself travels in the leader list.
    for (const auto& unit : _selectList) {
        if (IsMonsterUnit(*unit)) {
            if (!heroesOnly) input._monIdxList.Add(unit->_idx);
        } else {
            input._charIdxList.Add(unit->_idx);
        }
    }
}

// Marks the battle as PVE, then starts it with the party filled in before the fields of the type.
// The lambda holds fill by reference, so StartBattle has to run it before returning.
template <class Request, class Fill>
void PopupBattle::Fight(Fill fill) {
    GameData::Instance()._isBattlePVE = true;
    StartBattle<Request>([&](auto& input) {
        FillParty(input);
        fill(input);
    });
}

// Fills the input in the same order as Fight, but goes through SendRequest and leaves _isBattlePVE
// alone. Here too fill is held by reference and must be run within the call.
template <class Request, class Fill>
void PopupBattle::SendAtOnce(Fill fill) {
    SendRequest<Request>([&](auto& input) {
        FillParty(input);
        fill(input);
    });
}

bool PopupBattle::StartOccupyEssence() {
    // Tests and sets the flag in one step, so only the first press gets through. It stays set when
    // the area is not found, where the message's answer closes the popup.
    if (std::exchange(_isBattleStart, true)) return false;
    // Looked up at the moment of the press, because the essence may no longer belong to a known
    // area.
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx);
    if (!area) {
        MsgBox::Tell(Texts::kEssenceChanged, [] {
            using enum PopupType;
            for (const PopupType type : {Battle, SupplierOccupy, SupplierOld}) Popups().Close(type);
        });
        return false;
    }
    SendAtOnce<WWWBattleOccupyEssence>([&](auto& input) {
        input._essenceUserId = _essence->_owner._userId;
        input._worldIdx = area->_idx;
        input._worldId = area->_worldId;
    });
    return true;
}

bool PopupBattle::StartCatch() {
    const auto row = Tables().Get<DesignMonster>().GetMonster().Get(_monsterId);
    // A monster that is no boss, or has no row, needs room among the monsters but costs nothing
    // extra here. A boss skips the room check and goes on to the price.
    if (!row || row->_isBoss == MonsterBossType::None) {
        if (GameData::Instance().isMonsterFull(0)) {
            ToastCenter(Texts::kMonstersFull);
            return false;
        }
        OnBattleFieldBoss();
        return true;
    }
    const auto area = Inventory::Instance().GetWorld(_worldId);
    const int price = area ? area->GetFieldBossBattleMoney() : 0;
    // An unknown area counts as price 0, and then the fight starts at once. From 1 upwards the
    // purchase popup opens instead, and false keeps this popup open behind it.
    if (price < 1) {
        OnBattleFieldBoss();
        return true;
    }
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::Field_Boss, price, CurrencyId::kGold);
    return false;
}

void PopupBattle::OnBattleFieldBoss() {
    Fight<WWWBattleCatchMonster>([this](auto& input) {
        NameArea(input, _worldId);
        input._monsterId = _monsterId;
        input._monsterEventIdx = _monsterEventIdx;
        input._monsterEventId = _monsterEventId;
    });
    Popups().Close(PopupType::FindMonster);
}

// Shared by the two dungeon requests, which have the same fields. The dungeon's 64-bit index is
// cut to an int for _findDungeonId, so it has to fit one.
template <class Request>
static void FillDungeonBattle(Request& input, int worldId, std::int64_t dungeonIdx) {
    NameArea(input, worldId);
    input._findDungeonId = static_cast<int>(dungeonIdx);
    input._closeAds = GameData::Instance()._dungeonAdsList.Get(worldId);
}

bool PopupBattle::StartOccupyDungeon() {
    Fight<WWWBattleOccupyDungeon>([this](auto& input) { FillDungeonBattle(input, _worldId, _dungeonIdx); });
    Popups().Close(PopupType::DungeonOccupy);
    Popups().Close(PopupType::DungeonFortressOccupy);
    return true;
}

bool PopupBattle::StartCoercionCancel() {
    Fight<WWWBattleCoercionCancelOccupyDungeon>(
        [this](auto& input) { FillDungeonBattle(input, _worldId, _dungeonIdx); });
    for (const PopupType type : {PopupType::DungeonOccupy, PopupType::DungeonFortressOccupy, PopupType::DungeonDestroy})
        Popups().Close(type);
    return true;
}

bool PopupBattle::StartOpenRegion() {
    Fight<WWWBattleOpenRegion>([this](auto& input) { NameArea(input, _worldId); });
    Popups().Close(PopupType::Search);
    return true;
}

bool PopupBattle::StartDungeonEvent() {
    const auto event = Inventory::Instance().GetDungeonEvent(_dungeonIdx);
    // Only an event that is known and over stops the start. When the inventory holds no such
    // event, the battle is sent all the same.
    if (event && !event->isEventTime(true)) {
        CloseNow();
        ToastTop(Texts::kAttackersLeft);
        const auto dungeon = Inventory::Instance().GetDungeon(_dungeonIdx);
        const auto row = dungeon ? dungeon->GetDesignDungeon() : nullptr;
        const DungeonKind kind = row ? row->_type : DungeonKind{};
        if (kind == DungeonKind::Normal || kind == DungeonKind::Special) {
            Popups().Show<PopupDungeon>().InitPopup(_dungeonIdx, false, PopupDungeon::Tab::State);
        } else if (kind == DungeonKind::Fortress) {
            Popups().Show<PopupDungeonFortress>().InitPopup(_dungeonIdx, false, PopupDungeon::Tab::State);
        }
        // The popup has already been closed above, so false keeps Start from saving and closing it
        // a second time.
        return false;
    }
    Fight<WWWBattleDungeonEventAttacked>([this](auto& input) {
        input._dungeonIdx = _dungeonIdx;
        input._enemyMonsterIDList = EnemyDesignIds();
    });
    Popups().Close(PopupType::Search);
    return true;
}

bool PopupBattle::StartExpedition() {
    const auto& expedition = GameData::Instance()._expeditionInfo;
    // Returns without a message when no expedition is under way.
    if (!GameData::Instance().IsExpedition() || !expedition) return false;
    const auto dungeon = expedition->GetDungeon(_dungeonIdx);
    Fight<WWWBattleExpedition>([&](auto& input) {
        input._dungeonIdx = _dungeonIdx;
        // A dungeon the expedition does not know goes with id 0, while its index is still sent.
        input._dungeonId = dungeon ? dungeon->_dungeonId : 0;
        // The visited player's monsters by their server indexes, which need all 64 bits.
        input._enemyMonsterIDList = _monIdList.Map([](const auto& enemy) { return enemy->_idx; });
    });
    Popups().Close(PopupType::Search);
    return true;
}

bool PopupBattle::StartEventEssence() {
    // The same guard as for the essence: the first press sets the flag, and later ones stop here.
    if (std::exchange(_isBattleStart, true)) return false;
    SendAtOnce<WWWBattleOccupyEventEssence>([this](auto& input) { input._eventEssenceIdx = _eventEssenceIdx; });
    return true;
}

bool PopupBattle::StartCampBase() {
    if (_isBattleStart) return false;
    Popups().Close(PopupType::Search);
    // Set before the request goes out, so that another press finds it.
    _isBattleStart = true;
    const auto camp = Inventory::Instance()._findCampBase;
    Fight<WWWBattleCampBase>([&](auto& input) {
        input._campIdx = camp->_campIdx;
        input._campId = camp->_campId;
    });
    return true;
}

// Returns false on each path, so Start never saves or closes for this type. OnBattleBossMonster
// does both once the question is answered.
bool PopupBattle::StartNewBoss() {
    if (_isBattleStart) return false;
    if (GameData::Instance().isItemFull(0)) {
        ToastCenter(Texts::kItemBoxFull);
        return false;
    }
    const std::string question = Format(Tables().String(kTextAskBossBattle), GameData::Instance()._newBossAP());
    MsgBox::Ask(question, WhileAlive([this] { OnBattleBossMonster(); }));
    return false;
}

void PopupBattle::OnBattleBossMonster() {
    // The checks made before the question may be out of date by the time of the answer: the popup
    // may have closed, or a battle may have been sent.
    if (!Popups().IsOpenPopup(PopupType::Battle) || _isBattleStart) return;
    _isBattleStart = true;
    // CloseAfterStart is not reached on this path, so the slot is saved here, while the popup
    // still holds its selection.
    SaveParty();
    const auto boss = GameData::Instance()._newBossSchedule;
    SendAtOnce<WWWBattleNewBossMonster>([&](auto& input) {
        input._lastPartySlot = 0;
        // Without a schedule the request still goes out with the party, and the three fields below
        // keep their initial values.
        if (!boss) return;
        input._schedule = boss->_schedule;
        input._cycle = boss->_cycle;
        input._lv = boss->_lv;
    });
    Close();
}

bool PopupBattle::StartRaidBoss() {
    if (_isBattleStart) return false;
    if (GameData::Instance().isItemFull(0)) {
        ToastCenter(Texts::kItemBoxFull);
        return false;
    }
    const auto raid = Raid();
    // A missing raid counts as no tries at all. With 2 of 3 used, one is left and the question
    // shows 1; with 3 of 3 used the start is refused.
    const auto [used, most] = raid ? RaidTries(*raid) : std::pair{0, 0};
    if (!raid || most - used <= 0) {
        ToastTop(Texts::kNoRaidBattleLeft);
        return false;
    }
    MsgBox::Ask(Format(Tables().String(kTextAskBossBattle), most - used), WhileAlive([this] { OnBattleRaidBoss(); }));
    return false;
}

void PopupBattle::OnBattleRaidBoss() {
    const auto raid = Raid();
    // The raid is looked up again, since it may have gone while the question was open.
    if (!raid || !Popups().IsOpenPopup(PopupType::Battle) || _isBattleStart) return;
    _isBattleStart = true;
    // Always writes the raid's party, edited or not, since SaveParty hands this store to
    // SetRaidBattleParty.
    SaveParty();
    // Not sent through SendAtOnce, which would fill in the monsters as well.
    SendRequest<WWWBattleRaidBoss>([&](auto& input) {
        // The siege weapon is fought by heroes alone.
        FillParty(input, true);
        input._guildId = raid->_guildId;
        input._raidScheduleIdx = raid->_raidScheduleIdx;
        input._raidGroupId = raid->_raidGroupId;
        input._raidSubGroupId = raid->_raidSubGroupId;
        input._battleRound = raid->_battleRound;
    });
    Close();
}

// The tower, the fragments and the library.

struct SideMode {
    const StartConditions* conditions = nullptr;
    // Empty when the event or the library is not found; then no purchase is offered.
    Shared<DesignItemData> ticket;
    int actionPoints = 0;
    TimeSpan refill;
};

// Gathers what a side mode needs to start: its ticket, the action points left and the time until
// they refill. A type that is neither the tower nor the fragments is treated as the library, so
// call it for side modes only. The fragment and the stage may be null; that costs only the ticket,
// because the points come from the account or the library's manager.
static SideMode SideModeOf(BattleType type, const Shared<DesignFragmentData>& fragment,
                           const Shared<DesignLibraryStageData>& stage) {
    using enum BattleType;
    const GameData& account = GameData::Instance();
    SideMode mode;
    if (type == Battle_DimensionTower) {
        const auto event = Tables().GetDimensionEvent(account._curDimensionEventID);
        mode.ticket = event ? event->GetNeedItem() : nullptr;
        mode.actionPoints = account._dimensionAP();
        mode.refill = account._dimensionAPRemainTime();
    } else if (type == Battle_DimensionFragment) {
        const auto event = fragment ? fragment->GetFragmentEvent() : nullptr;
        mode.ticket = event ? event->GetNeedItem() : nullptr;
        mode.actionPoints = account._dimensionFragmentAPCount();
        mode.refill = account._dimensionFragmentAPRemainTime();
    } else {
        const auto library = stage ? Tables().GetLibrary(stage->_libraryId) : nullptr;
        mode.ticket = library ? library->GetNeedItem() : nullptr;
        mode.actionPoints = LibraryManager::Instance()._libraryAPCount();
        mode.refill = LibraryManager::Instance()._libraryAPRemainTime();
    }
    return mode;
}

// Runs the checks in a fixed order: ended event, battle already sent, room for items, points,
// automatic play, conditions, cost and party size. Each one that refuses or opens a question
// returns false and leaves the popup open. The answers go on in other methods, so only a party
// that passes them all is sent from here.
bool PopupBattle::StartSideMode() {
    using enum BattleType;
    // A tower event that has ended is not fought: its message leads to the season's tower.
    if (auto* tower = DimensionTowerScene::Current();
        _battleType == Battle_DimensionTower && tower && tower->CheckEndEventTower())
        return false;
    // So is a fragment event: its message leads back to the world.
    if (auto* fragment = DimensionFragmentScene::Current();
        _battleType == Battle_DimensionFragment && fragment && fragment->CheckEndEventTower())
        return false;
    // And a book of the library.
    if (auto* library = LibraryScene::Current();
        _battleType == Battle_Library && library && library->CheckEndEventTower())
        return false;
    if (_isBattleStart) return false;
    if (GameData::Instance().isItemFull(0)) {
        MsgBox::Tell(Texts::kItemStorageFullForMode);
        return false;
    }
    const SideMode mode = SideModeOf(_battleType, _designFragment, _designLibraryStage);
    if (mode.actionPoints < 1) {
        // The purchase is offered only for a ticket the quick shop sells. Otherwise the player is
        // told how long the refill takes.
        if (mode.ticket && PopupQuickShopList::isQuickShop(mode.ticket->_index)) {
            MsgBox::Ask(Texts::kBuyTicket, WhileAlive([this] { OnBuyTicket(); }));
        } else if (_battleType == Battle_Library) {
            const std::string refill =
                mode.refill.TotalHours() < 1
                    ? Format(Tables().String(kTextLibraryRefillMinutes), mode.refill.Minutes(), mode.refill.Seconds())
                    : Format(Tables().String(kTextLibraryRefillHours), ToInt32(mode.refill.TotalHours()));
            MsgBox::Tell(Format("{0}\n\n", Tables().String(kTextLibraryNoPoint)) + refill);
        } else {
            MsgBox::Tell(Format(Tables().String(kTextPointRefill), mode.refill.Minutes(), mode.refill.Seconds()));
        }
        return false;
    }
    GameData& account = GameData::Instance();
    // Asks how often to play only when the box is ticked and no automatic run is going on. During
    // a run the flag is already set, and its starts pass by.
    if (_battleType == Battle_DimensionTower && account._isCheckDimensionPlay && !account._isAutoDimensionPlay) {
        Popups().Show<PopupDimensionTowerAutoCount>().InitPopup(_dimensionId, PopupDimensionTowerAutoCount::Type::Auto);
        return false;
    }
    // True means a condition is broken, not that it is met.
    if (CheckBattleDimensionCondition()) {
        ToastTop(Texts::kConditionBroken);
        return false;
    }
    // Comes after the conditions, so nobody is asked to pay for a party that would then be turned
    // away.
    if (const StartConditions* conditions = SideModeConditions(); conditions && conditions->Find(Condition::CostItem)) {
        // The cost popup asks before the battle and continues in the matching continuation.
        Popups().Show<PopupDimensionFragmentCost>().InitPopup(ConditionCosts(*conditions));
        return false;
    }
    // The last check, since a yes to its question sends the battle without going through the
    // others again.
    if (AsksForFullParty()) return false;
    SendSideModeBattle();
    return true;
}

// Returns true when the question was opened, and the caller must then stop, because the box's
// answer sends the battle. False means the party is full and the caller goes on.
bool PopupBattle::AsksForFullParty() {
    // A joined friend's unit is in the selection too and counts towards the limit. With a limit of
    // 5 and four chosen, the question opens and names 4.
    if (_selectList.Count() >= _battleMaxCount) return false;
    const std::string question = Format(Tables().String(Texts::kPartyNotFull), _selectList.Count());
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, question, WhileAlive([this](Node& box, Button& button) {
                                // A second press of "Yes" after the battle was sent ends here, so
                                // it cannot send another.
                                if (button.Name() == "Yes" && _isBattleStart) return;
                                MsgBox::Instance().Close(box);
                                // The popup stays until the change of scene ends it.
                                if (button.Name() == "Yes") SendSideModeBattle();
                            }));
    return true;
}

// Sends without saving or closing. On the direct way StartSideMode's true makes Start close the
// popup; after a question or a paid cost nothing here does. The flag is set first, which is what
// stops a second "Yes" in AsksForFullParty.
void PopupBattle::SendSideModeBattle() {
    using enum BattleType;
    _isBattleStart = true;
    if (_battleType == Battle_DimensionTower) {
        Fight<WWWBattleDimension>([this](auto& input) { input._dimensionId = _dimensionId; });
        if (_designDimension) GameData::Instance()._lastDimensionFloor = _designDimension->_stage;
    } else if (_battleType == Battle_DimensionFragment) {
        const auto& bought = GameData::Instance()._dimensionFragmentPurchaseBuff;
        Fight<WWWBattleDimensionFragment>([&](auto& input) {
            input._fragmentEventID = _designFragment ? _designFragment->_eventID : 0;
            input._stage = _designFragment ? _designFragment->_stage : 0;
            const int buffs = _designFragment ? _designFragment->_buffSkill.Count() : 0;
            // One entry for each buff skill of the stage, in the stage's order: three skills send
            // the bought entries 0, 1 and 2. Without fragment data the list stays empty.
            for (int i = 0; i < buffs; ++i) input._activeBuff.Add(bought.Get(i));
        });
    } else {
        // Any type but the tower and the fragments ends up here, as in SideModeOf.
        const auto& bought = LibraryManager::Instance()._libraryPurchaseBuff;
        Fight<WWWBattleLibrary>([&](auto& input) {
            input._libraryID = _designLibraryStage ? _designLibraryStage->_libraryId : 0;
            input._stage = _designLibraryStage ? _designLibraryStage->_stage : 0;
            const int buffs = _designLibraryStage ? _designLibraryStage->_buffSkill.Count() : 0;
            // Filled like the fragment's list: as many entries as the stage has buff skills, and
            // none without a stage.
            for (int i = 0; i < buffs; ++i) input._activeBuff.Add(bought.Get(i));
        });
    }
}

void PopupBattle::ContinueDimensionStartConditionCost() {
    // Five units are enough here even if _battleMaxCount is higher. Below five AsksForFullParty
    // still compares with that limit, so four units under a limit of 4 go without a question.
    if (_selectList.Count() < kFullSideModeParty && AsksForFullParty()) return;
    SendSideModeBattle();
}

void PopupBattle::ContinueDimensionFragmentStartConditionCost() { ContinueDimensionStartConditionCost(); }

void PopupBattle::ContinueLibraryStartConditionCost() { ContinueDimensionStartConditionCost(); }

void PopupBattle::OnAutoPlayDimension() {
    // Goes through Message like a real press, so an automatic run meets the same checks. Without
    // the button nothing happens.
    if (Button* start = TryFind<Button>("DimensionTower/DimensionTowerStart")) Message(*start);
}

void PopupBattle::OnBuyTicket() {
    // Worked out anew, because StartSideMode does not keep the ticket while its question is open.
    const SideMode mode = SideModeOf(_battleType, _designFragment, _designLibraryStage);
    if (mode.ticket) PopupQuickShopList::QuickShop(mode.ticket->_index);
}

// Returns true as soon as one rule is broken. A stage without conditions returns false before the
// popup's own limits are looked at.
bool PopupBattle::CheckBattleDimensionCondition() const {
    const StartConditions* conditions = SideModeConditions();
    if (!conditions) return false;
    const auto [heroes, monsters] = StartConditionRules::SplitParty(_selectList);
    const int friends = FriendsManager::Instance().GetFriendsBattleCount();
    // The popup's limit holds only where the stage has no condition of its own on that count. With
    // _battleMonsterCount at 2 and no such condition, two monsters pass and three break it; with
    // one, the loop below decides instead.
    if (!conditions->Find(Condition::MonsterCount) && monsters.Count() > _battleMonsterCount) return true;
    // The same rule for friends, counted from the friends' battle list and not from the selection.
    if (!conditions->Find(Condition::FriendsCount) && friends > _battleFriendCount) return true;
    for (const auto& [condition, values] : *conditions) {
        if (StartConditionRules::Breaks(condition, values, heroes, monsters, friends)) return true;
    }
    return false;
}
