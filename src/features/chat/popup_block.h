#pragma once

#include "ui/popup/popup_base.h"

class WWWRemoveChatBlock;

/// The players blocked in the chat, each with a button that lifts the block.
class PopupBlock : public Popup<PopupType::Block> {
public:
    void InitPopup() { UpdateInfo(); }
    void UpdateInfo();
    void Message(Button& button) override;

private:
    void OnBlock(Button& button);
    void OnRemoveBlock(bool isYes);
    void OnDestroy() override { DisposeRequest(); }
    void DisposeRequest();

    /// Prepared by a row's button, and sent only once the player confirms.
    Handle<WWWRemoveChatBlock> _www;
};
