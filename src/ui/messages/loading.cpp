/*
 * Drives a progress bar that creeps on by time but waits at the share of the next step.
 * `StartLoading` resets the count and picks a picture and a tip, `AddStep` sets the bar to the
 * share reached, and `EndLoading` only hides the overlay, which can then be started again.
 */
#include "ui/messages/loading.h"

#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "ui/scene_component.h"

namespace {

constexpr int kLoadingSteps = 2;
constexpr int kLoadingPictures = 7;
constexpr float kCreepPerSecond = 0.3f;

// With two steps the shares are 0.5 and 1, and further steps stay at 1.
float ShareAfter(int steps) { return std::min(1.0f, static_cast<float>(steps) / kLoadingSteps); }

}  // namespace

Loading& Loading::Instance() { return OverlayComponent<Loading>("Common/Fx_Loading/Loading", "LoadingRoot"); }

void Loading::AddLoadingStep() {
    if (const auto& overlay = Service<Handle<Loading>>()) overlay->AddStep();
}

void Loading::StartLoading() {
    _curStep = 0;
    _curValue = 0;
    _nextValue = ShareAfter(1);
    SetValue("Progress", 0);
    SetActive(true);
    ShowRandomPicture();
    const int tip = Util::Next(Tables().GameConfigInt("LOADINGTIP_MIN"), Tables().GameConfigInt("LOADINGTIP_MAX"));
    ChangeTip(Tables().String(tip));
}

void Loading::ShowRandomPicture() {
    const int number = Option::GetOption(Option::OptionType::Boys, 0) == 1 ? 1 : Util::Next(1, kLoadingPictures + 1);
    Node& frame = Find("Image");
    // The overlay is used again, so the picture of the last loading is still in the frame.
    frame.DestroyChildren();
    Instantiate(Format("LoadingImg/l-{0:00}", number), &frame);
}

void Loading::AddStep() {
    ++_curStep;
    _curValue = ShareAfter(_curStep);
    _nextValue = ShareAfter(_curStep + 1);
}

void Loading::ChangeTip(std::string_view tip) { SetText("Tip", tip); }

void Loading::EndLoading() {
    Log::Normal("Loading.SelfDestroy - 1");
    SetActive(false);
}

void Loading::OnUpdate() {
    // Half the bar takes about 1.7 seconds at 0.3 a second, then it stands until `AddStep`.
    _curValue = std::min(_curValue + kCreepPerSecond * Time().delta, _nextValue);
    SetValue("Progress", _curValue);
}
