#include "platform/desktop/screen_report.h"

#include <chrono>

#include "platform/engine/engine.h"
#include "platform/runtime/files.h"
#include "platform/widgets/input.h"
#include "platform/widgets/on_screen.h"

namespace {

constexpr double kSecondsBetweenLooks = 0.1;

/// A field's text as the field shows it, so that a typed password never reaches the file.
std::string ShownTextOf(const Node& node) {
    if (const Input* input = node.TryGet<Input>()) return input->ShownText();
    return TextOf(node);
}

std::string DescribeScreen() {
    // The frame lets a reader tell a node that stands still from a client that has drawn nothing since.
    std::string text =
        Format("scene {0}\nframe {1}\n", Engine::Instance().SceneName(), Engine::Instance().Time().frame);
    for (const List<Node*>& nodes : {FindPressable(), FindFields()}) {
        for (const Node* node : nodes) {
            const Vec2 centre = CentreOf(*node);
            text += Format("{0}\t{1}\t{2}\t{3}\n", RoundToInt(centre.x + kScreenWidth / 2),
                           RoundToInt(kScreenHeight / 2 - centre.y), node->Path(),
                           Replace(Replace(ShownTextOf(*node), "\n", " "), "\t", " "));
        }
    }
    return text;
}

}  // namespace

void ScreenReport::Update() {
    if (_path.empty()) return;
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (now - _lastLook < kSecondsBetweenLooks) return;
    _lastLook = now;
    std::string text = DescribeScreen();
    if (text == _written) return;
    WriteFile(_path, text);
    _written = std::move(text);
}
