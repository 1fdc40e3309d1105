/*
 * Checks each gathered file that turns out to be a layout, with its path as the label for
 * failures.
 */
#include "platform/widgets/layout.h"
#include "tools/pack/packer.h"

namespace {

const PackStep kCheckLayouts(PackStep::Stage::Check, [](Packer& packer) {
    for (const auto& [path, file] : packer.Files()) {
        if (const Shared<Layout> layout = FindAsset<Layout>(path)) Contain(path, [&] { layout->Check(); });
    }
});

}  // namespace
