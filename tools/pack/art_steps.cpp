/*
 * Adds an icon set from an npm package as a built-in atlas, and later checks each gathered atlas
 * under the name of its source. A missing icon set is refused with a hint on how to get it.
 */
#include "platform/graphics/atlas.h"
#include "platform/runtime/files.h"
#include "tools/pack/packer.h"

namespace {

const PackStep kGatherIcons(PackStep::Stage::Gather, [](Packer& packer) {
    const std::string source = "node_modules/@iconify-json/game-icons/icons.json";
    const std::optional<std::string> json = TryReadFile(packer.ProjectFolder() + "/" + source);
    if (!json) return packer.Refuse(source + " is missing: run \"npm install\"");
    packer.Add({Format("{0}.atlas", kIconAtlas), IconSetToAtlas(*json), true, source});
});

const PackStep kCheckAtlases(PackStep::Stage::Check, [](Packer& packer) {
    for (const auto& [path, file] : packer.Files()) {
        // Files of other kinds give null and are passed over.
        if (const Shared<Atlas> atlas = FindAsset<Atlas>(path)) Contain(file.source, [&] { atlas->Check(); });
    }
});

}  // namespace
