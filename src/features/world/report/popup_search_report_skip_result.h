#pragma once

#include "ui/controls/gauges.h"
#include "ui/popup/popup_base.h"

class Monster;
struct QuickCatchMonsterParamOutput;

/// What the skipped battles of a report have won.
class PopupSearchReportSkipResult : public Popup<PopupType::SearchReportSkipResult> {
public:
    void InitPopup(const QuickCatchMonsterParamOutput& answer);
    /// The player has accepted the price of the caught monsters.
    void OnSell();
    void Message(Button& button) override;

private:
    void ShowHonorGain(int gain, int eventBonus);
    void ShowHonorGauge(int gain);
    void SetExpGaugeEffect(Slider& slider, int prevPoint, int getPoint);
    void ShowCatches(const QuickCatchMonsterParamOutput& answer);
    void ShowBonus(std::string_view path, int itemId, std::int64_t amount);
    static void HonorLevelUpResult();
    void OnBuySell();
    void OnSellConfirm(bool isConfirmed);

    List<Shared<Monster>> _monsterDatas;
};
