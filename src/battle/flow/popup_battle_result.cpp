#include "battle/flow/popup_battle_result.h"

#include "app/global.h"
#include "app/sound/sound_manager.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/controls/gauges.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupBattleResult, [](PopupBattleResult&, const auto&) {});

namespace {

constexpr int kTextHonorGained = 53201;
constexpr int kTextIntimacyWith = 53202;
constexpr int kTextHonorPlus = 53203;
constexpr int kTextIntimacyChange = 53204;
constexpr int kTextHonorLost = 53205;
constexpr int kTextHonorMinus = 53206;
constexpr int kTextExpeditionTickets = 62254;
constexpr int kTextHonorBonus = 100509;
constexpr float kOutcomeSeconds = 1.2f;

bool PaysHonor(BattleType type) {
    using enum BattleType;
    return !List<BattleType>{Battle_Occupy_Essence, Battle_PVP_FriendShip, Battle_PVP_TEST,
                             Battle_Other_TEST,     Battle_NewBossMonster, Battle_Raid_Boss}
                .Contains(type);
}

float ShareOfGrade(const DesignHonorData& grade, int points) {
    return static_cast<float>(points - grade._prevPoint) /
           static_cast<float>(std::max(1, grade._point - grade._prevPoint));
}

}  // namespace

void PopupBattleResult::InitPopup(BattleScene& battleScene, std::uint8_t result) {
    _battleScene = battleScene;
    const BattleSimulationParamOutput& record = *battleScene.GetBattleData();
    const bool isWin = result == BattlePlayer::kWin, isLoss = result == BattlePlayer::kLoss;
    if (record._battleType == BattleType::Battle_PVP) UnionManager::Instance().CheckPvp_WinCombo(isWin);
    if (!isWin) SoundManager::Instance().PlaySE(Sound::SE_BGOff___Battle_Lose);
    if (isLoss) GameData::Instance()._isBattleLoseTutorial = true;

    Show(isWin ? "WinFx" : isLoss ? "LoseFx" : "DrawFx", true);
    ShowTeam("MyTeam", true);
    ShowTeam("EnemyTeam", false);
    ShowRewards(*record._battleReward);
    const bool showsHonor = PaysHonor(record._battleType) && !Tables().IsMaxHonor(GameData::Instance()._honorPoint());
    Show("Exp", showsHonor);
    if (showsHonor) ShowHonor(*record._battleReward);
    Delay(kOutcomeSeconds, &PopupBattleResult::ShowClose);
}

void PopupBattleResult::ShowTeam(std::string_view path, bool isPlayer1) {
    const BattleSimulationParamOutput& record = *_battleScene->GetBattleData();
    Node& team = Find(path);
    _battleScene->ShowEmblem(team.Find<Sprite>("Emblem"), isPlayer1, record._curHonorPoint);
    View(team).SetText("Name", isPlayer1 ? record._player1Name : record._player2Name);

    auto fighters = isPlayer1 ? record._initPlayer1ObjectList : record._initPlayer2ObjectList;
    if (isPlayer1) std::ranges::reverse(fighters);
    Grid& grid = team.Find<Grid>("CharacterCard");
    for (const auto& fighter : fighters) {
        Node& holder = grid.GetNode().AddChild("Unit");
        if (fighter->_characterData) {
            fighter->_characterData->_isCondition |= fighter->Unit()._idx == 0;
            ShowHeroCard(holder, fighter->_characterData, CardType::Character_BattleScene);
        } else {
            fighter->_monsterData->_isCondition |= fighter->Unit()._idx == 0;
            ShowMonsterCard(holder, fighter->_monsterData, CardType::Monster_BattleScene);
        }
    }
    grid.Reposition();
}

void PopupBattleResult::ShowRewards(const BattleReward& reward) {
    int row = 0;
    const auto addRow = [&](const std::string& caption, const std::string& value) {
        SetText(Format("Reward/RewardTxt{0}", ++row), caption);
        SetText(Format("Reward/RewardScore{0}", row), value);
    };
    if (reward._getIntimacy != 0) {
        const auto area = Tables().GetWorld(reward._intimacyWorldId);
        addRow(Format(Tables().String(kTextIntimacyWith), area ? Tables().String(area->_name) : ""),
               Format(Tables().String(kTextIntimacyChange), reward._getIntimacy));
    }
    if (reward._getExpeditionTicket > 0)
        addRow(Tables().String(kTextExpeditionTickets), std::to_string(reward._getExpeditionTicket));
}

void PopupBattleResult::ShowHonor(const BattleReward& reward) {
    const GameData& account = GameData::Instance();
    const int gained = reward._getHonorPoint;
    const int bonus = gained > 0 ? std::max(0, reward._getEventBonusHonorPoint) : 0;
    SetText("Exp/ExpTxt", Tables().String(gained < 0 ? kTextHonorLost : kTextHonorGained));
    SetText("Exp/ExpScore", Format(Tables().String(gained < 0 ? kTextHonorMinus : kTextHonorPlus), gained - bonus));
    if (bonus > 0) SetText("Exp/BonusExpTxt", Format(Tables().String(kTextHonorBonus), bonus));

    const auto grade = Tables().GetDesignHonorByPoint(account._honorPoint());
    FillText("Exp/ExpGuage/Label", account._honorPoint() - grade->_prevPoint, grade->_point - grade->_prevPoint);
    SetExpGaugeEffect(Find<Slider>("Exp/ExpGuage/Guage"), account._prevHonorPoint, gained);
}

void PopupBattleResult::SetExpGaugeEffect(Slider& slider, int prevPoint, int getPoint) {
    slider.SetValue(ShareOfGrade(*Tables().GetDesignHonorByPoint(prevPoint), prevPoint));
    IncreaseGauge& gauge = slider.GetNode().GetOrAdd<IncreaseGauge>();
    const int total = prevPoint + getPoint;
    for (int point = prevPoint; getPoint > 0 && !Tables().IsMaxHonor(point);) {
        const auto grade = Tables().GetDesignHonorByPoint(point);
        gauge.AddData({ShareOfGrade(*grade, point), std::min(1.0f, ShareOfGrade(*grade, total))});
        if (total < grade->_point || grade->_point <= point) break;
        point = grade->_point;
    }
    gauge.StartIncrease(&Find("Exp/ExpGuage/Effect"), FindAsset<Layout>("FxData/Prefab_Fx_Levelup"));
}

void PopupBattleResult::ShowClose() {
    if (Popups().IsOpenPopup(PopupType::PvpAuto) || Popups().IsOpenPopup(PopupType::DimensionTowerAuto))
        return EndBattleResult();
    Show("Close", true);
}

void PopupBattleResult::EndBattleResult() {
    Global::Instance()._battleSimulationData = nullptr;
    SoundManager::Instance().StopAllSE();
    _battleScene->Delay(0.2f, &BattleScene::Leave);
    CloseNow();
}

void PopupBattleResult::Message(Button& button) {
    if (button.Name() == "Close") EndBattleResult();
}
