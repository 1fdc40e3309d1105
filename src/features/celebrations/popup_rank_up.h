#pragma once

#include "ui/effects/effect_popup.h"

struct DesignHonorData;

/// Announces a change of the honour level or of the arena rank: `PopupRankUp::Open().RankChange()`.
class PopupRankUp : public Effect<PopupType::RankUp> {
public:
    static PopupRankUp& Open();
    /// Shows the honour change that the account notes as waiting, and clears that note.
    static void ShowPendingHonorChange();

    /// `isFirstRise`: the account has never been this high.
    void HonorChange(bool isFirstRise);
    void RankChange();

    void Message(Button&) override {}

private:
    void ShowRewards(const DesignHonorData& honor);
    void ShowLimits(const DesignHonorData& before, const DesignHonorData& after);
    void ChangeLabel(const std::string& before, const std::string& after, const std::string& note);
    void AnimationEnd() override;

    bool _isHonorChange = false;
    bool _isMarketReview = false;
};
