/*
 * Fills two popups: the result of skipping a tower floor, and the list of the tower's seasons. The
 * result is drawn from one answer object, first the reward cards, then the honour text and gauge,
 * then the bonus lines. The gauge also reads the account in GameData, so the account's points must
 * be up to date before the popup is filled. The season list is drawn from the design table and
 * scrolled to the account's season a moment later, in a second step.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/table_manager.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "features/modes/dimension/popup_dimension_tower_season_info.h"
#include "features/modes/dimension/popup_dimension_tower_skip_reward.h"
#include "foundation/texts.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "protocol/battle/mode_battle_records.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_POPUP(PopupDimensionTowerSeasonInfo);
REGISTER_POPUP_WITH(PopupDimensionTowerSkipReward, [](PopupDimensionTowerSkipReward& popup, const auto& words) {
    // A script gives the rewards as pairs of an item and its count, and then the honour gained.
    auto answer = MakeShared<BattleDimensionSkipParamOutput>();
    int i = 0;
    // Stops while a word is still left over when the count is odd. Five words give two rewards and
    // leave i at 4, the honour; four words give two rewards and no honour.
    for (; i + 1 < words.Count(); i += 2)
        answer->_rewardList.Add(DisplayItem(ParseInt(words[i]), ParseInt(words[i + 1])));
    answer->_getHonorPoint = i < words.Count() ? ParseInt(words[i]) : 0;
    answer->_curHonorPoint = GameData::Instance().honorPoint;
    popup.InitPopup(answer);
});

namespace {

constexpr Color kOtherSeason = Color::Rgb(0x4B4B4B);
constexpr float kFocusDelay = 0.2f;

}  // namespace

void PopupDimensionTowerSkipReward::InitPopup(const Shared<BattleDimensionSkipParamOutput>& output) {
    const BattleDimensionSkipParamOutput& answer = *output;
    Node& grid = Find("Reward/Grid");
    grid.DestroyChildren();
    for (const auto& item : answer._rewardList)
        AddCard<ItemCard>(grid).setCard(DisplayItem(item->_designId, item->_count), CardType::Item_Normal);
    grid.Get<Grid>().Reposition();

    Hide("Exp/BonusExpTxt");
    // At the highest honour there is nothing left to gain, so the score, the label and the gauge
    // all stay hidden.
    const bool isTop = Tables().IsMaxHonor(answer._curHonorPoint);
    Show("Exp/ExpScore", !isTop);
    Show("Exp/ExpTxt", !isTop);
    if (!isTop) {
        // The honour gained already includes the event's bonus, so the bonus is taken off before
        // both are shown. A gain of 120 with a bonus of 20 reads as 100 and 20.
        const bool hasBonus = answer._getHonorPoint >= 1 && answer._getEventBonusHonorPoint >= 1;
        const int shown = hasBonus ? answer._getHonorPoint - answer._getEventBonusHonorPoint : answer._getHonorPoint;
        SetText("Exp/ExpScore", Format(Tables().String(Texts::kGain), shown));
        if (hasBonus) {
            Show("Exp/BonusExpTxt");
            SetText("Exp/BonusExpTxt", Format(Tables().String(Texts::kEventBonus), answer._getEventBonusHonorPoint));
        }
    }
    Show("Exp/ExpGuage/Label", !isTop);
    Show("Exp/ExpGuage/Guage", !isTop);
    if (!isTop) {
        const GameData& account = GameData::Instance();
        int current = 0;
        int span = 0;
        // Without a level for these points both numbers stay 0, and the label reads "0 / 0".
        if (const auto level = Tables().GetDesignHonorByPoint(account.honorPoint))
            level->GetExpValue(account.honorPoint, current, span);
        SetText("Exp/ExpGuage/Label", Format("{0} / {1}", current, span));
        Slider& slider = Find<Slider>("Exp/ExpGuage/Guage");
        // The slider is first set to where it stood before the gain, and the effect then starts
        // from there. The effect's own start is the answer's total less the gain: 500 after a gain
        // of 120 starts at 380.
        const auto before = Tables().GetDesignHonorByPoint(account._prevHonorPoint);
        slider.SetValue(before ? before->GetExpValue(account._prevHonorPoint) : 0);
        SetExpGaugeEffect(slider, answer._curHonorPoint - answer._getHonorPoint, answer._getHonorPoint);
    }

    // Both bonus lines are hidden first, and each is shown again only if it has something to tell.
    Util::ActiveChild(Find("ItemReward"), false);
    const auto bonusItem = Tables().GetDesignItem(answer._bonusType);
    const auto showBonus = [&](std::string_view path, std::int64_t amount) {
        const View bonus = Show(path);
        bonus.SetText("RewardCount", Format(Tables().String(Texts::kAmount), amount));
        if (bonusItem) SetIcon(*bonusItem, bonus.GetNode().Find<Sprite>("Icon"));
    };
    if (answer._bonusValue > 0) showBonus("ItemReward/Bonus", answer._bonusValue);
    if (!answer._bonusCharacterValue.empty()) {
        // The heroes' bonuses share one line, so their counts are added up: 3 and 4 show as 7.
        std::int64_t sum = 0;
        for (const auto& bonus : answer._bonusCharacterValue) sum += bonus._count;
        showBonus("ItemReward/BonusCharacter", sum);
    }
}

void PopupDimensionTowerSkipReward::SetExpGaugeEffect(Slider& slider, int prevPoint, int getPoint) {
    SetHonorGaugeEffect(slider, prevPoint, getPoint, Find("Exp/ExpGuage/Effect"));
}

void PopupDimensionTowerSkipReward::Message(Button& button) {
    if (button.Name() != "Close") return;
    // A rank that the skip has raised is shown now.
    if (auto* tower = DimensionTowerScene::Current()) tower->CheckEffect();
    Close();
}

void PopupDimensionTowerSeasonInfo::InitPopup() {
    _scrollView = Find<ScrollView>("ScrollView");
    _grid = Find("ScrollView/Grid");
    _grid->DestroyChildren();
    const int current = GameData::Instance()._dimensionLastLevel;
    for (const auto& [id, season] : Tables().GetDimensionSeasonList()) {
        Node& entry = Instantiate("Prefab/Object/Prefab_DimensionTowerMini", _grid.Get());
        // Named by its id, which is how FirstFocus finds the entry again.
        entry.SetName(std::to_string(id));
        View(entry).SetText("Label", Tables().String(season->_name));
        if (id != current) View(entry).SetColor("Img", kOtherSeason);
    }
    _grid->Get<Grid>().Reposition();
    // Has to come before the delayed focus, since a reset after it would scroll the season out of
    // view again.
    _scrollView->ResetPosition();
    Delay(kFocusDelay, &PopupDimensionTowerSeasonInfo::FirstFocus);
}

void PopupDimensionTowerSeasonInfo::FirstFocus() {
    // A level without an entry in the list leaves the view where the reset put it.
    if (Node* current = _grid->TryFind(std::to_string(GameData::Instance()._dimensionLastLevel)))
        _scrollView->CentreOn(*current, false);
}

void PopupDimensionTowerSeasonInfo::Message(Button& button) {
    if (button.Name() == "Close" || button.Name() == "OK") Close();
}
