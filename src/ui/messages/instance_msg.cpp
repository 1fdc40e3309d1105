#include "ui/messages/instance_msg.h"

#include "ui/motion/animation_sequence.h"
#include "ui/scene_component.h"

namespace {

constexpr int kToastDepthStep = 5;
// A toast at the top or the bottom stands this far from the middle of the screen; a box that a toast carries, such as
// a gift, stands above it.
constexpr float kToastEdgeY = 236;
constexpr int kTextNotAvailable = 8900001;

/// Takes one toast through its open clip, its wait and its close clip.
class InstanceMsgData : public ViewComponent {
public:
    void Open(const std::string& msg, float duration) {
        SetText("Msg", msg);
        Play("InstanceMsgOpen", [this, duration] { Delay(duration, &InstanceMsgData::CloseWaiting); });
    }

private:
    void CloseWaiting() {
        Play("InstanceMsgClose", [this] { GetNode().Parent()->Destroy(); });
    }
    void Play(const std::string& clip, std::function<void()> then) {
        GetNode().Add<AnimationSequence>().PlaySequence(clip, [then](Node&) { then(); });
    }
};

/// One press can run into several things that are missing, and the player need hear it only once.
struct UnbuiltNotice {
    std::int64_t lastFrame = -1;

    static void Show(std::string_view) {
        if (!Engine::Instance().IsHandlingInput()) return;
        if (std::exchange(Service<UnbuiltNotice>().lastFrame, Time().frame) == Time().frame) return;
        ToastCenter(Wording(kTextNotAvailable).CommonText());
    }
};

const NotBuiltListener kUnbuiltListener(&UnbuiltNotice::Show);

}  // namespace

InstanceMsg& InstanceMsg::Instance() { return SceneComponent<InstanceMsg>("InstanceMsg"); }

void InstanceMsg::AddMsg(const Wording& msg, Position pos, float duration) {
    const int depth = GetLastDepth();
    Node& holder = GetNode().AddChild(EnumName(pos));
    if (pos != Position::Center) holder.SetY(pos == Position::Top ? kToastEdgeY : -kToastEdgeY);

    Node& toast = Instantiate("Common/InstanceMsg", &holder);
    toast.SetName("Msg");
    toast.GetOrAdd<Panel>().SetDepth(depth);
    toast.Add<InstanceMsgData>().Open(msg.Text(), duration);
}

int InstanceMsg::GetLastDepth() const {
    const Panel* newest = getLastPanel();
    return newest ? newest->Depth() + kToastDepthStep : BaseDepth;
}

Panel* InstanceMsg::getLastPanel() const {
    const List<Node*> holders = GetNode().Children();
    return holders.empty() ? nullptr : holders.back()->TryFind<Panel>("Msg");
}
