#pragma once

#include "ui/popup/popup_base.h"

/// Covers a paused battle. The clock stands still, so it comes and goes without animation.
class PopupGamePause : public Popup<PopupType::GamePause> {
public:
    using CallBack = std::function<void()>;

    /// `del` ends the pause.
    void InitPopup(CallBack del) { _pauseCallBack = std::move(del); }
    void Message(Button& button) override;

private:
    CallBack _pauseCallBack;
};
