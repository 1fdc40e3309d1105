#pragma once

#include "platform/widgets/widgets.h"

/// The overlay of scene changes and long downloads: a picture, a tip, and a bar that creeps towards the next step.
class Loading : public ViewComponent {
public:
    /// Made on first use, and kept across scenes.
    static Loading& Instance();
    /// `AddStep`, if the overlay has been made.
    static void AddLoadingStep();

    void StartLoading();
    void AddStep();
    void ChangeTip(std::string_view tip);
    void EndLoading();

private:
    void OnUpdate() override;
    void ShowRandomPicture();

    int _curStep = 0;
    float _curValue = 0;
    float _nextValue = 0;
};
