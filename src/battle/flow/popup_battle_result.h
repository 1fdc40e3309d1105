#pragma once

#include "ui/controls/gauges.h"
#include "ui/popup/popup_base.h"

class BattleScene;
class Item;
struct BattleRaidBossParamOutput;
class SkillCardToolTip;
struct BattleReward;
struct BattleSimulationParamOutput;

/// Shows how a battle ended and what it earned, and leads back to where it began.
class PopupBattleResult : public Popup<PopupType::BattleResult> {
public:
    /// What a raid battle did for the guild, as the contribution row shows it.
    struct RaidContribution {
        std::int64_t before = 0;
        std::int64_t gained = 0;
        /// Of the last blow, which is in `gained` already.
        std::int64_t lastHitBonus = 0;
    };

    /// The last blow's bonus is its points divided by `lastHitBonusRate`, truncated.
    static RaidContribution ContributionOf(std::int64_t guildTotal, std::int64_t getBattlePoint, bool isLastAttack,
                                           double lastHitBonusRate);

    /// `isDamageMeter`: the records of the battle are complete.
    void InitPopup(BattleScene& battleScene, std::uint8_t result, bool isDamageMeter);
    void Message(Button& button) override;

    void OnAdsIntimacy();
    void OnAdsFail() { isAds = false; }

private:
    const BattleSimulationParamOutput& Record() const;
    bool HasEventCubeTeam() const;
    Node& OwnTeam() const;

    void ShowTeams();
    void ShowTeamTitle(std::string_view path, bool isPlayer1);
    void ShowRewards(const BattleReward& reward);
    void ShowEventArenaReward(const BattleReward& reward);
    void ShowHonor(const BattleReward& reward);
    void SetExpGaugeEffect(Slider& slider, int prevPoint, int getPoint);
    void ShowRaidBossReward();
    void ShowRaidItem(Node& block, const Item& reward);
    void ShowRaidGuildRank(Node& block, const BattleRaidBossParamOutput& raid);
    void ShowOutcome();
    void UpdateAdditionSkill();
    void ShowBonusRewards();
    void callbackAniComplete(Node& effect);
    void ShowCharacterBonusReward();
    void ShowClose();
    void ArrangeFooter();
    void EndBattleResult();
    void ReportAchievements() const;
    void AddDimensionRewards() const;

    void OpenDamageMeter(bool isFix);
    /// Simulates what the screen has not shown, a few steps a frame, and then opens the damage meter.

    Handle<BattleScene> _battleScene;
    std::uint8_t _result = 0;
    Handle<SkillCardToolTip> _skillToolTip;
    Handle<Label> _adsIntimacy;
    Handle<Node> _honorExp;
    Handle<Node> _prefabAgitBuff;
    List<int> _monsterIds;
    bool _isDamageMeter = false;
    bool _isBattle = false;
    /// An advert or its reward is on its way; every button waits for it.
    bool isAds = false;
    /// Where the footer's buttons were laid out, before `ArrangeFooter` moved them.
    std::array<std::optional<Vec3>, 3> _designedFooter;
};
