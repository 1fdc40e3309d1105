/*
 * Builds the battle screen and keeps its clock, hit point bars and speed label up to date.
 * `BuildScreen` runs first and creates `_battleRoot`, under which nearly everything else here
 * looks up its nodes. `UpdateAdditionSkill` comes later, because it needs the views in `_field` to
 * collect the opponent's monsters. The playback calls `updateTotalHp` as it shows records, and the
 * battle routine calls `ShowClock` before each step. Backdrop, boss music, ground height and the
 * right to skip all follow from the battle's type, with design tables and account state filling in
 * the details.
 */
#include "battle/flow/addition_skills.h"
#include "battle/flow/fighter/battle_log.h"
#include "battle/flow/requests/battle_links.h"
#include "battle/flow/requests/www_battle_loader.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/core/battle/design_battle_scene.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "platform/services/host.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"

namespace {

constexpr int kTextMonsters = 50033;
constexpr float kHighGround = 40;
constexpr int kToolTipRaise = 20000;

// Giving only a path leaves `tint` at its default, which `ShowBackground` applies to the picture
// all the same.
struct Backdrop {
    std::string path;
    Color tint = {};
};

Color CubeTint() {
    // From Sunday to Saturday.
    static constexpr std::array<std::uint32_t, 7> kTints{0xFFFFFF, 0xCB90FF, 0xDDA5A0, 0x94C6FF,
                                                         0xA6B16F, 0xFFEAA4, 0xFFFFFF};
    const auto cube = Tables().GetCube(GameData::Instance()._playDimensionCubeID);
    // The remainder keeps the index inside the table: day 3 picks 0x94C6FF, and a 7 would wrap
    // round to the first entry. When the cube is not found, entry 1 is used.
    return Color::Rgb(kTints[cube ? static_cast<std::size_t>(cube->_dayOfWeek) % kTints.size() : 1]);
}

// The first match wins: a row in the design table, then the backdrop for battles that are not PVE,
// then that of an expedition, and only then the choice by type. A new case in the switch has no
// effect for a type that has a table row.
Backdrop BackdropOf(BattleType type) {
    using enum BattleType;
    const GameData& account = GameData::Instance();
    if (const auto row = Tables().GetDesignBattleScene(type)) return {row->_strBGFolder + row->_strBGFileName};
    if (!account._isBattlePVE) return {"BattleBG/BattleBG_02"};
    if (account.IsExpedition()) return {"BattleBG/BattleBG_03"};
    switch (type) {
    case Battle_DimensionTower:
    case Battle_DimensionFragment:
    case Battle_Library: return {"BattleBG/BattleBG_04"};
    case Battle_DimensionCube:
        return account._isDimensionEventCube ? Backdrop{"BattleBG/BattleBG_06"}
                                             : Backdrop{"BattleBG/BattleBG_05", CubeTint()};
    case Battle_DimensionCorridor:
    case Battle_Raid_Boss: return {"BattleBG/BattleBG_07"};
    case Battle_MultiWorld:
        if (const auto group = TableManager::Get<DesignMultiWorldGroup>().GetData(account._multiWorldGroupId))
            return {group->_battleImageFolder + group->_battleImageTexture};
        // Without a group row, a multi-world battle gets the default backdrop.
        [[fallthrough]];
    default: return {"BattleBG/BattleBG_01"};
    }
}

}  // namespace

void BattleScene::BuildScreen() {
    _battleRoot = Instantiate("Battle/Prefab_BattleScene", &Root());
    // Every button of the screen reports here but the battle log's: its switch and its pages mean something only to the
    // log, which wires them to its own handler as it is set up.
    for (Button* button : InTopInfo("Menu").GetAllInChildren<Button>())
        button->onClick.Set(this, &BattleScene::Message);
    ShowBackground();
    const bool isDeveloper = Host::Instance().Facts().isDevelopment;
    TopInfo().Show("Menu/Slow", isDeveloper);
    TopInfo().Show("Menu/Pause", isDeveloper);
    if (isDeveloper) _battleRoot->Find("BattleLog").GetOrAdd<BattleLog>().initialize();
    // Only the visibility is decided here; `Message` handles the press.
    TopInfo().Show("Menu/BattleSkipBtn", MaySkip());
    // Shows the full time during the opening, when there is no playback yet to ask for the seconds
    // left.
    ShowClock(ClockStart());
    // Must come before `ShowPlayer`, which reads the name. It is written into `_battleData`, so
    // whoever reads the record later sees the replaced name too.
    if (GameData::Instance()._isBattlePVE) _battleData->_player2Name = Tables().String(kTextMonsters);
    ShowPlayer("Player1", true);
    ShowPlayer("Player2", false);
}

void BattleScene::ShowBackground() {
    const Backdrop backdrop = BackdropOf(Type());
    const auto layout = FindAsset<Layout>(backdrop.path);
    Node* parent = &_battleRoot->Find("Background");
    // A backdrop path without an asset falls back to the default scenery, and the tint is still
    // applied to it.
    Node& scenery = layout ? layout->Instantiate(parent) : Instantiate("BattleBG/BattleBG_01", parent);
    scenery.Find<Widget>("Picture").SetColor(backdrop.tint);
}

void BattleScene::ShowPlayer(std::string_view path, bool isPlayer1) {
    View side(InTopInfo(path));
    ShowEmblem(InTopInfo(path).Find<Sprite>("Emblem"), isPlayer1, _battleData->_curHonorPoint);
    side.SetText("Label", isPlayer1 ? _battleData->_player1Name : _battleData->_player2Name);
    // Both player objects must be set, as they are read without a check. An unknown title only
    // leaves its text blank.
    const auto title = Tables().GetTitle((isPlayer1 ? _battleData->_player1Obj : _battleData->_player2Obj)->_titleId);
    side.SetText("TitleName", title ? Tables().String(title->_name) : "");
}

// `ownHonorPoint` matters for player 1 alone; the opponent's points come from the battle record.
// If no honour level fits the points, the emblem stays as it was.
void BattleScene::ShowEmblem(Sprite& emblem, bool isPlayer1, int ownHonorPoint) const {
    if (!isPlayer1 && GameData::Instance()._isBattlePVE) return AddMonsterIcon(emblem);
    const int points = isPlayer1 ? ownHonorPoint : _battleData->_player2Obj->_curHonorPoint;
    if (const auto honor = Tables().GetDesignHonorByPoint(points)) AddGradeIcon(*honor, emblem);
}

bool BattleScene::MaySkip() const {
    if (IsRaid()) return false;
    if (Type() == BattleType::Battle_NewBossMonster) return true;
    const auto honor = Tables().GetDesignHonorByPoint(GameData::Instance()._prevHonorPoint);
    // Turns level and sub-level into one number to compare with the configured threshold. Level 3
    // with sub-level 2 gives 30 + 2 - 10 = 22. Level 0 is treated as level 1, so with sub-level 4
    // both give 4. Without an honour row there is no skipping.
    return honor && std::max<int>(1, honor->_honorLevel) * 10 + honor->_subHonorLevel - 10 >=
                        Tables().GameConfigInt("BATTLESKIP");
}

// The type is checked first. For other types, a single boss among the opponent's initial fighters
// is enough.
bool BattleScene::IsBossBattle() const {
    using enum BattleType;
    return List<BattleType>{Battle_DimensionCube, Battle_Other_Fortress_Boss, Battle_DimensionCorridor,
                            Battle_NewBossMonster, Battle_Raid_Boss}
               .Contains(Type()) ||
           _battleSimulationData->_initPlayer2ObjectList.Any([](const auto& fighter) {
               return fighter->_monsterData && fighter->_monsterData->getDesignData()->_isBoss != MonsterBossType::None;
           });
}

// The result goes to the `BattleField` constructor. In a multi-world battle the ground is raised
// from six characters on: a stage with 5 gives 0, one with 6 gives 40, and a missing stage gives
// 0.
float BattleScene::HeightOffset() const {
    using enum BattleType;
    if (List<BattleType>{Battle_DimensionCube, Battle_DimensionCorridor, Battle_Raid_Boss}.Contains(Type()))
        return kHighGround;
    if (Type() != Battle_MultiWorld) return 0;
    const auto stage = TableManager::Get<DesignMultiWorldStage>().GetData(GameData::Instance()._lastMultiWorldStageId);
    return stage && stage->_characterCount >= 6 ? kHighGround : 0;
}

// Used both for the first clock text and as the playback's countdown, so the two agree. A raid
// without a configured time gets the usual 90 seconds.
Decimal BattleScene::ClockStart() const {
    const std::string raidTime = IsRaid() ? Tables().GameConfig("raidBattleTime") : "";
    return raidTime.empty() ? 90.0_m : Decimal::Parse(raidTime);
}

void BattleScene::UpdateAdditionSkill() {
    for (const auto& view : _field.Side(false)) {
        // Collected before anything else, since the hall's skills, the card filter and later the
        // "AgitBuff" button all use the list. It is only appended to, so a second call would
        // double it, and two monsters of the same design add their id twice.
        if (const auto& monster = view->Fighter()._monsterData) _monsterIds.Add(monster->_designId);
    }
    Node& ownBlock = InTopInfo("Player1/DungeonBuff");
    const auto hallSkills = GameData::Instance()._agit->GetActiveSkillList(Type(), _monsterIds);
    if (!hallSkills.empty()) {
        Node& button =
            Instantiate(ownBlock.Find("SkillCardPosition/AgitBuff"), &ownBlock.Find("SkillCardPosition/Grid"));
        // `Message` recognises the button by this name. The handler is set here because the button
        // is created only now, after `BuildScreen` has wired the ones in the menu.
        button.SetName("AgitBuff");
        button.Get<Button>().onClick.Set(this, &BattleScene::Message);
        View(button).SetText("Count", hallSkills.Count());
    }
    // Leaves out the hall's skills, which the button above already counts: one that is also in the
    // battle record raises "Count" but gets no card. The filter applies to the player's own side;
    // the opponent's rows are shown unfiltered.
    const auto isShownAsCard = [&](const Shared<DesignSkillData>& skill) {
        return !hallSkills.Any([&](const auto& hallSkill) { return hallSkill->_index == skill->_index; }) &&
               skill->CheckAdditionSkill(_monsterIds);
    };
    const auto& record = *_battleData;
    // Above the start popup and everything else that the battle opens.
    auto& toolTip = BaseCardToolTip::AddRaised<SkillCardToolTip>(*_battleRoot, kToolTipRaise);
    ShowAdditionSkillCards(
        ownBlock,
        AdditionSkillRows(record._player1AdditionSkillList, record._player1AdditionSkillLevelList).Where(isShownAsCard),
        toolTip);
    ShowAdditionSkillCards(InTopInfo("Player2/DungeonBuff"),
                           AdditionSkillRows(record._player2AdditionSkillList, record._player2AdditionSkillLevelList),
                           toolTip);
}

// Creates each skill effect once ahead of the fight and destroys the copies after a second.
// Effects without a name or an asset are passed over.
void BattleScene::PreLoadSkillEffects() {
    Node& root = _battleRoot->Find("PreLoadRoot");
    for (const auto& [id, effect] : Tables().getSkillEffectList()) {
        if (effect->_effectName.empty()) continue;
        if (const auto layout = FindAsset<Layout>(effect->_effectFolder + effect->_effectName))
            layout->Instantiate(&root);
    }
    Delay(1, [this] { _battleRoot->Find("PreLoadRoot").DestroyChildren(); });
}

void BattleScene::LogTally() const {
    const BattleTally& tally = BattleTally::Instance();
    // Nothing is reported outside a repeated test or before its first result, so `WinShare` gets a
    // total of at least 1.
    if (tally._isBattleN < 1 || tally.Total() < 1) return;
    const int wins = tally._isBattleWinCount, losses = tally._isBattleLoseCount, draws = tally._isBattleDrawCount;
    const std::string rule(60, '*');
    Log::Normal(rule);
    // The share is the repeated test's real number, one decimal shown, not a whole quotient (see WinShare).
    Log::Normal(Format("Battle_100 : win {0}, lose {1}, draw {2}, winPer {3:F1}", wins, losses, draws,
                       BattleTally::WinShare(wins, tally.Total())));
    Log::Normal(rule);
    ToastTop(Format("승리 {0}회 / 패배 {1}회 / 무승부 {2}회", wins, losses, draws), 600);
}

std::string BattleScene::ClockText(Decimal seconds) {
    // Split first and rounded only as written: 59.7 seconds read "00 : 60", and the slowed end may run below 0.
    if (seconds < 60.0_m) return Format("00 : {0:00}", seconds);
    // 75.4 seconds give 1 and 15.4, written "01 : 15"; exactly 60 gives "01 : 00".
    return Format("{0:00} : {1:00}", Floor(seconds / 60), (seconds % 60).ToFloat());
}

void BattleScene::ShowClock(Decimal seconds) { TopInfo().SetText("Time/Label", ClockText(seconds)); }

// More than a redraw: `TallyHp` also lets fighters without hit points fall, so when this is called
// decides when they drop.
void BattleScene::updateTotalHp() {
    for (const bool isPlayer1 : {true, false}) {
        const auto [current, maximum] = _field.TallyHp(isPlayer1);
        View bar(InTopInfo(isPlayer1 ? "Player1/Hp" : "Player2/Hp"));
        // 1500 of 6000 fills the bar to 0.25 and reads "1,500 / 6,000". A side with a maximum of 0
        // shows an empty bar instead of dividing by zero.
        bar.SetValue("", maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0);
        bar.SetText("Label", Format("{0:N0} / {1:N0}", current, maximum));
    }
}

// Changes only what is displayed; the callers set `Time().scale` themselves. During automatic play
// the same figure is passed on to the auto-run display, which `EnterScene` brings up before its
// first call here.
void BattleScene::SetBoostLabel(int boost) {
    TopInfo().SetText("Menu/Boost/Label", Format("x {0}", boost));
    const GameData& account = GameData::Instance();
    if (account._isAutoPVP || account._isAutoDimensionPlay) BattleLinks::ShowAutoRunSpeed(static_cast<float>(boost));
}
