#pragma once

#include "design/table_loader.h"
#include "net/content/res_manager.h"
#include "support/layouts.h"
#include "support/rules/tables.h"

/// The text of the newest toast, or "".
inline std::string NewestToastText() {
    const Node* toasts = Engine::Instance().SceneRoot().TryFind("InstanceMsg");
    return toasts && toasts->ChildCount() > 0 ? toasts->Children().back()->Find<Label>("Msg/Msg").Text() : "";
}

/// For tests that open real screens: the packed layouts, clips and sample tables, in an empty scene.
class ScreenTest : public testing::Test {
protected:
    void SetUp() override {
        ResManager::UsePackedContent();
        const CapturedLog progress;
        TableLoader::LoadAll();
    }

    /// Lets whatever is opening or closing finish.
    static void Settle() { RunSeconds(0.5f); }
    static void TapSettled(const Node& node) {
        Settle();
        Tap(node);
    }
    static std::string ToastText() { return NewestToastText(); }
};
