#pragma once

#include "ui/effects/effect_popup.h"

struct BattleDimensionSkipParamOutput;

/// A skipped battle: the party runs across the screen, and then the opener shows the rewards.
class PopupFxBattleSkip01 : public Effect<PopupType::Fx_Battle_Skip01> {
public:
    // The lists are saved parties: indexes between commas, or "0" for nobody.
    void InitPopup(const std::string& characterList, const std::string& monsterList, std::function<void()> del = {});
    void InitPopup(const std::string& characterList, const std::string& monsterList,
                   const Shared<BattleDimensionSkipParamOutput>& output);

private:
    void AddRunner(const std::string& folder, const std::string& name, const std::string& skin);
    void CompleteAnimation();
    static void EndAni();

    std::function<void()> callback;
    int _runnerCount = 0;
};
