/*
 * Builds message boxes from layouts, keeps the open ones in `_msgList`, and leads their presses to
 * a callback. `Show` creates and locks a box and gives it a `MsgBoxBase`, which holds the
 * callback. With a callback, closing is the callback's task, which the one from `Answers` does
 * before it runs the answer. The back key goes the same way, by clicking a button of the newest
 * box.
 */
#include "ui/messages/msg_box.h"

#include "app/sound/sound_manager.h"
#include "platform/services/host.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/popup/modal.h"
#include "ui/scene_component.h"

namespace {

constexpr int kBoxDepthStep = 10;
constexpr float kBoxDimming = 0.6f;
constexpr std::string_view kYesPath = "Background/Yes";
constexpr std::string_view kNoPath = "Background/Close";

/// Takes the presses of one box to its callback.
class MsgBoxBase : public Component, public ButtonHandler {
public:
    MsgBoxBase(MsgBox::MSGBOXTYPE type, MsgBox::PopupMessage callBack) : _type(type), _callBack(std::move(callBack)) {}

    void Message(Button& button) override {
        // A copy, as the answer closes the box, which drops it.
        if (const MsgBox::PopupMessage callBack = _callBack) return callBack(GetNode(), button);
        // Without a callback, whichever button is pressed just closes the box.
        MsgBox::Instance().Close(GetNode());
    }
    /// At its close: a press during the close clip then only closes it again.
    void DropCallBack() { _callBack = {}; }

    // The button that the back key stands for, or null if the layout lacks it. A `MsgBox_One` is
    // answered by its Yes, the others by their close button.
    Button* BackKeyButton() const {
        if (_type == MsgBox::MSGBOXTYPE::MsgBox_One) return TryFind<Button>(kYesPath);
        return TryFind<Button>(_type == MsgBox::MSGBOXTYPE::MsgBox_One_Big ? "Close" : kNoPath);
    }

private:
    MsgBox::MSGBOXTYPE _type;
    MsgBox::PopupMessage _callBack;
};

const HostNotice kHostNotices([](std::string_view words) { MsgBox::Tell(words); });

void ShowItemToSpend(Node& box, int designId) {
    Node* holder = box.TryFind("ItemPosition");
    if (!holder) return;
    holder->DestroyChildren();
    const auto owned = Inventory::Instance().GetItemFromItemId(designId);
    ShowItemCard(*holder, owned ? owned : DisplayItem(designId, 0));
    // Without the item in the inventory there is nothing to spend, so Yes is shown only when it is
    // owned.
    View(box).Show(kYesPath, static_cast<bool>(owned));
}

}  // namespace

REGISTER_COMPONENT(MsgBoxIgnoreBackButton);

MsgBox& MsgBox::Instance() { return SceneComponent<MsgBox>("MsgBoxRoot"); }

Node& MsgBox::Tell(const Wording& msg, std::function<void()> then) {
    // Both answers are the same, so `then` runs whichever button closes the box.
    return Instance().Show(MSGBOXTYPE::MsgBox_One, msg, Answers(then, then));
}

Node& MsgBox::Ask(const Wording& msg, std::function<void()> onYes, std::function<void()> onNo) {
    return Instance().Show(MSGBOXTYPE::MsgBox_Two, msg, Answers(std::move(onYes), std::move(onNo)));
}

MsgBox::PopupMessage MsgBox::Answers(std::function<void()> onYes, std::function<void()> onNo) {
    return [onYes, onNo](Node& box, Button& button) {
        // Closing first takes the box off the list, so a box that the answer opens is not stacked
        // above this one.
        Instance().Close(box);
        // A button of another name than "Yes" counts as no, and an empty answer is skipped.
        if (const auto& answer = button.Name() == "Yes" ? onYes : onNo) answer();
    };
}

Node& MsgBox::Show(MSGBOXTYPE type, const Wording& msg, PopupMessage callBack, int consumeDesignId) {
    return Show(type, msg, std::move(callBack), PopupAnimation::Open, consumeDesignId);
}

Node& MsgBox::Show(MSGBOXTYPE type, const Wording& msg, PopupMessage callBack, PopupAnimation openAnimation,
                   int consumeDesignId) {
    const auto layout = FindAsset<Layout>(Format("Common/{0}", type));
    if (!layout) throw Error(Format("There is no layout Common/{0}", type));

    // The depth is worked out before the box joins the list, so it counts only the boxes already
    // open.
    Node& box = Modal::Create(*layout, GetNode(), Format("Msg_{0}", type), GetNextPopupDepth());
    Modal::Lock(box, EnumName(type), kBoxDimming);
    _msgList.Add(box);
    box.Add<MsgBoxBase>(type, std::move(callBack)).StartRoutine(Modal::AnimateIn(box, openAnimation, [] {}));
    View(box).SetText("Msg", msg.Text());
    // An id of 0 or less means that the box spends no item.
    if (consumeDesignId > 0) ShowItemToSpend(box, consumeDesignId);
    return box;
}

void MsgBox::Close(Node& box, bool isImmediately, PopupAnimation closeAnimation) {
    if (box.IsDestroyed()) return;
    if (auto* base = box.TryGet<MsgBoxBase>()) base->DropCallBack();
    // This comes before the close clip, so a box that is still fading counts neither for the back
    // key nor for the next depth.
    _msgList.Remove(box);
    SoundManager::Instance().PlaySE(Sound::SE___UI_PopupClose);
    if (isImmediately || closeAnimation == PopupAnimation::None) {
        Modal::Destroy(box);
    } else {
        Modal::AnimateOut(box, EnumName(closeAnimation));
    }
}

bool MsgBox::CloseTopMsg() {
    if (!IsMsgBoxOpen()) return false;
    const Node& box = *OpenBoxes().back();
    // Only the newest box is asked. If it ignores the back key or has no fitting button, the
    // answer is false and the boxes below stay untouched.
    Button* button = box.TryGet<MsgBoxIgnoreBackButton>() ? nullptr : box.Get<MsgBoxBase>().BackKeyButton();
    if (button) button->Click();
    // The click may close the box, so the pointer is only compared here and no longer followed.
    return button != nullptr;
}

void MsgBox::ChangeLabelYes(Node& box, const Wording& text) { View(box).SetText(kYesPath, text.CommonText()); }

void MsgBox::ChangeLabelNo(Node& box, const Wording& text) {
    // Layouts with a single button may lack this one, and are left as they are.
    if (box.TryFind(kNoPath)) View(box).SetText(kNoPath, text.CommonText());
}

void MsgBox::ChangeLabelButton(Node& box, const Wording& yes, const Wording& no) {
    ChangeLabelYes(box, yes);
    ChangeLabelNo(box, no);
}

void MsgBox::ChangeNotice(Node& box, const Wording& text) { View(box).SetText("Background/Notice", text.CommonText()); }

void MsgBox::ChangeDepth(Node& box, int depth) { Modal::SetDepth(box, depth); }

int MsgBox::GetNextPopupDepth() const {
    int next = BaseDepth;
    for (const Handle<Node>& box : OpenBoxes()) {
        // The highest box decides, not the newest, since `ChangeDepth` can raise an older one.
        // Boxes at `BaseDepth` and 10 above it give 20 above; a box set below `BaseDepth` counts
        // as standing on it.
        next = std::max(next, std::max(Modal::DepthOf(*box), BaseDepth) + kBoxDepthStep);
    }
    return next;
}

List<Handle<Node>> MsgBox::OpenBoxes() const {
    // A box can be destroyed without `Close`, and its empty handle then stays in the list, so
    // callers that follow the handles go through this filter.
    return _msgList.Where([](const Handle<Node>& box) { return static_cast<bool>(box); });
}
