/*
 * Reacts to "Close" alone: runs the callback, then closes without delay.
 */
#include "ui/common/popup_game_pause.h"

#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGamePause);

void PopupGamePause::Message(Button& button) {
    if (button.Name() != "Close") return;
    if (_pauseCallBack) _pauseCallBack();
    CloseNow();
}
