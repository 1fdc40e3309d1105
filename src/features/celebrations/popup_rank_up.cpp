/*
 * Celebrates a change of honour or rank by looking up the previous and current points from
 * GameData in the design tables and playing the rise or the fall. A first honour rise also reports
 * mission progress, queues tutorials on the world scene and may prepare a store review question.
 * HonorChange leaves its findings in _isHonorChange and _isMarketReview. AnimationEnd reads them
 * to decide what follows: the review question, the honour tutorial, a waiting dungeon or the next
 * effect in the scene's queue.
 */
#include "features/celebrations/popup_rank_up.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_level_up.h"
#include "features/missions/mission_endpoints.h"
#include "features/modes/cube/dimension_cube_scene.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "features/modes/library/library_scene.h"
#include "features/other_world/other_world_scene.h"
#include "features/tutorial/tutorial.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/services/host.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/design_icons.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

// Without words the rank change is shown from the points already stored. A word replaces the
// previous honour points and counts as a first rise: "120" with 150 current points plays the rise
// from 120 to 150.
REGISTER_POPUP_WITH(PopupRankUp, [](PopupRankUp& popup, const auto& words) {
    if (words.empty()) return popup.RankChange();
    GameData::Instance()._prevHonorPoint = ParseInt(words[0]);
    popup.HonorChange(true);
});

namespace {

/// The scenes that wait for a celebration to lead their queue on. The corridor is left out: its queue goes on only when
/// its reward popup closes, not when the honour celebration ends. After a battle that changed honour its rewards are
/// therefore not shown on this visit: they stay in `_corridorRewardList`, which the next entry to the corridor shows,
/// unless a further corridor battle has replaced them, or a new login emptied them, first. The multi world's likewise
/// goes on only from its own reward popups.
bool WaitsForCelebration(const SceneBase& scene) {
    // A pointer dynamic_cast gives null for a scene of another type, so the chain is true as soon
    // as one type fits; classes derived from these fit too.
    return dynamic_cast<const WorldScene*>(&scene) || dynamic_cast<const OtherWorldScene*>(&scene) ||
           dynamic_cast<const DimensionCubeScene*>(&scene) || dynamic_cast<const DimensionEventCubeScene*>(&scene) ||
           dynamic_cast<const DimensionTowerScene*>(&scene) || dynamic_cast<const DimensionFragmentScene*>(&scene) ||
           dynamic_cast<const LibraryScene*>(&scene);
}

void QueueUnlockedEffects(const DesignHonorData& honor) {
    using enum WorldScene::ShowEffect;
    constexpr int kUpgradeHonor = 5, kPromotionHonor = 9;
    WorldScene* world = WorldScene::Current();
    // The effects live in the world scene's queue, so in another scene nothing is queued and a
    // waiting dungeon keeps its place.
    if (!world) return;
    const auto unlock = [&](bool isReached, TutorialGroup group, WorldScene::ShowEffect effect) {
        // A finished tutorial is skipped before the waiting dungeon is cleared, so the dungeon
        // gives way only to an effect that was really queued.
        if (!isReached || Tutorial::IsTutorialComplete(group)) return;
        world->AddEffect(effect);
        // The tutorial takes the place of a waiting dungeon's popup.
        GameData::Instance()._effectAfterOccupyDungeonIdx = 0;
    };
    const int index = honor._index;
    // Folds level and sub-level into one number: level 3 with sub-level 2 gives 3 * 10 + 2 - 10 =
    // 22. A level below 1 is raised to 1, so level 0 with sub-level 2 gives 2, the same as level
    // 1.
    const int level = std::max<int>(honor._honorLevel, 1) * 10 + honor._subHonorLevel - 10;
    unlock(index == kPromotionHonor && !Tutorial::IsTutorialComplete(TutorialGroup::CharacterPromotionCheck),
           TutorialGroup::CharacterPromotion2, CharacterPromotion2_Tutorial);
    unlock(index == kUpgradeHonor, TutorialGroup::CharacterUpgrade, CharacterUpgrade_Tutorial);
    unlock(index == Tables().GameConfigInt("MENUOPEN_PVP"), TutorialGroup::PVP_Open, PVP_Open);
    // This one is a threshold, while the others ask for one exact index. It therefore holds at
    // each later first rise as well, until the tutorial is complete.
    unlock(level >= Tables().GameConfigInt("BATTLESKIP"), TutorialGroup::BattleSkip, BattleSkip);
    unlock(index == Tables().GameConfigInt("MENUOPEN_SUPPRESSOR"), TutorialGroup::SuppressorTutorial,
           Suppressor_Tutorial);
}

bool IsStoreReviewDue(const DesignHonorData& honor) {
    // A stored value means the player has already agreed to a review, so the question is not put
    // again.
    if (!Option::GetOption(Option::OptionType::MarketReview, "").empty()) return false;
    // Empty pieces are dropped and a piece that is not a number matches no index: "3,,7" allows
    // honours 3 and 7.
    return Split(Tables().GameConfig("STOREREVIEW_HONOR"), ',', EmptyPieces::Drop).Any([&](const std::string& index) {
        return TryParseInt(index) == honor._index;
    });
}

void OpenStoreReview() {
    constexpr int kTextThanks = 53750;
    // This date is what IsStoreReviewDue looks for. It is stored even when no page address is
    // configured, so the question ends here in that case too.
    Option::SetOption(Option::OptionType::MarketReview, Util::GetCurrentTime().ToString(Util::kDesignDateFormat));
    if (const std::string url = Tables().GameConfig("STOREREVIEW_AOSURL"); !url.empty())
        Host::Instance().OpenWebPage(url);
    MsgBox::Tell(kTextThanks);
}

void AskForStoreReview() {
    constexpr int kTextEnjoying = 53748, kTextWillReview = 53749;
    // The second question is asked from the first one's callback, and the option is written only
    // from the second's. Until both have been agreed to, another listed honour can bring the
    // question back.
    MsgBox::Ask(kTextEnjoying, [] { MsgBox::Ask(kTextWillReview, &OpenStoreReview); });
}

/// False when no dungeon was waiting.
bool OpenWaitingDungeon() {
    // Reads and clears in one step, before the popup opens, so a waiting dungeon is opened once at
    // most.
    const std::int64_t dungeonIdx = std::exchange(GameData::Instance()._effectAfterOccupyDungeonIdx, 0);
    if (dungeonIdx > 0) OpenOccupiedDungeon(dungeonIdx);
    return dungeonIdx > 0;
}

void EndEffectTutorial(TutorialGroup) {
    // Cleared before the dungeon is tried, so the request cannot linger when the dungeon wins.
    // With dungeon 42 waiting and the flag set, both are reset, 42 opens and the queue is not
    // moved on here.
    const bool wantsNextEffect = std::exchange(GameData::Instance()._isNextWorldSceneShowEffect, false);
    if (!OpenWaitingDungeon() && wantsNextEffect) WorldScene::IfCurrent(&WorldScene::NextShowEffect);
}

}  // namespace

PopupRankUp& PopupRankUp::Open() { return Popups().Show<PopupRankUp>(PopupAnimation::None, false); }

void PopupRankUp::ShowPendingHonorChange() {
    GameData::Instance()._isHonorChange = false;
    // Both pending flags are reset as they are used, so the same change is not taken for a first
    // rise twice.
    Open().HonorChange(std::exchange(GameData::Instance()._isFirstHonorUp, false));
}

void PopupRankUp::HonorChange(bool isFirstRise) {
    constexpr int kTextIndustryPoints = 61076;
    _isHonorChange = true;
    const GameData& account = GameData::Instance();
    // Both point values must fall within a row of the honour table, since the results are
    // dereferenced at once.
    const DesignHonorData& before = *Tables().GetDesignHonorByPoint(account._prevHonorPoint);
    const DesignHonorData& after = *Tables().GetDesignHonorByPoint(account.honorPoint);
    const bool hasRisen = account._prevHonorPoint < account.honorPoint;
    // These steps depend on the caller's flag alone, whereas the rewards and the review question
    // below also need the points to have risen.
    if (isFirstRise) {
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Honor_LevelUp, after._index, true);
        UnionManager::Instance().CheckHonor_LevelUp();
        // Has to run before AnimationEnd, which would otherwise still open the dungeon that a
        // queued tutorial replaces.
        QueueUnlockedEffects(after);
    }
    const int points = after._getIndustryPoint;
    // Not tied to a first rise: reaching an honour that grants industry points queues this effect
    // and fills the third label, even on the way down.
    if (points > 0) WorldScene::IfCurrent(&WorldScene::AddEffect, WorldScene::ShowEffect::Industry_Tutorial);
    ChangeLabel(before.GetFullName(), after.GetFullName(),
                points > 0 ? Format(TextOf(kTextIndustryPoints), points) : "");
    AddGradeIcon(after, Find<Sprite>("back/IconPosition"));
    if (hasRisen && isFirstRise) {
        // Only remembered here; AnimationEnd asks, so the message box does not cover the
        // celebration.
        _isMarketReview = IsStoreReviewDue(after);
        ShowRewards(after);
    }
    ShowLimits(before, after);
    Play(hasRisen ? "Ani_LevelUp" : "Ani_LevelDown");
}

// Leaves _isHonorChange false, so AnimationEnd skips the honour tutorial and the waiting dungeon
// and goes straight to the queue.
void PopupRankUp::RankChange() {
    const int before = GameData::Instance()._prevRankPoint, after = GameData::Instance()._curRankPoint;
    ChangeLabel(TextOf(Tables().getRankByPoint(before)->_rankName), TextOf(Tables().getRankByPoint(after)->_rankName),
                "");
    Play(before < after ? "Ani_RankUp" : "Ani_RankDown");
}

void PopupRankUp::ShowRewards(const DesignHonorData& honor) {
    constexpr int kTextAmount = 62306;
    const int cash = honor._rewardItemList.Get(CurrencyId::kEventCash);
    const int tickets = honor._rewardItemList.Get(CurrencyId::kActionPoint);
    // An amount of 0 hides its part of the layout; the labels are worded regardless.
    Show("text_line_mid/Reward", cash > 0);
    Show("text_line_mid/Reward/TicketReward", tickets > 0);
    Announce("Reward/Label", kTextAmount, cash);
    Announce("Reward/TicketReward/TicketLabel", kTextAmount, tickets);
}

void PopupRankUp::ShowLimits(const DesignHonorData& before, const DesignHonorData& after) {
    struct Limit {
        int DesignHonorData::* column;
        const char* label;
        int raisedText;
        int loweredText;
    };
    // Each row ties a column of the honour design to a node under "text_line_mid" and to its two
    // texts. A new limit needs a row here and a node of that name.
    static constexpr Limit kLimits[] = {{&DesignHonorData::_maxExplore, "MaxSearch", 62307, 62309},
                                        {&DesignHonorData::_maxDungeon, "MaxDungeon", 62308, 62310},
                                        {&DesignHonorData::_maxEssence, "MaxSupplier", 62311, 62312},
                                        {&DesignHonorData::_maxFriend, "MaxFriends", 62313, 62314}};
    for (const Limit& limit : kLimits) {
        // The member pointer reads the same column from both honours. A limit going from 5 to 3
        // gives -2, which picks the lowered text and shows 2; a change of 0 hides the line.
        const int change = after.*limit.column - before.*limit.column;
        Show(Format("text_line_mid/{0}", limit.label), change != 0);
        Announce(limit.label, change > 0 ? limit.raisedText : limit.loweredText, std::abs(change));
    }
}

void PopupRankUp::ChangeLabel(const std::string& before, const std::string& after, const std::string& note) {
    SetText("text_line_mid/Label2", before);
    SetText("text_line_mid/Label3", after);
    SetText("text_line_mid/Label4", note);
}

void PopupRankUp::AnimationEnd() {
    if (_isMarketReview) AskForStoreReview();
    if (_isHonorChange && !Tutorial::IsTutorialComplete(TutorialGroup::HonorLevelUp)) {
        // Set before the tutorial is tried, because EndEffectTutorial consumes it, whether the
        // tutorial calls that at its end or the next line does.
        GameData::Instance()._isNextWorldSceneShowEffect = true;
        // When the tutorial does not start, its end handler is called by hand so that the dungeon
        // or the queue still gets its turn; the handler ignores the group, so an empty one will
        // do.
        if (!Tutorial::CheckTutorial(TutorialGroup::HonorLevelUp, &EndEffectTutorial)) EndEffectTutorial({});
    } else if (!_isHonorChange || !OpenWaitingDungeon()) {
        // Reached after a rank change, or after an honour change with its tutorial done and no
        // dungeon waiting. An opened dungeon holds the queue back.
        NextShowEffect(&WaitsForCelebration);
    }
}
