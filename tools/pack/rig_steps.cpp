/*
 * Makes each packed rig build its model during the checks; paths that yield no rig are skipped.
 */
#include "platform/animation/rig.h"
#include "tools/pack/packer.h"

namespace {

const PackStep kCheckRigs(PackStep::Stage::Check, [](Packer& packer) {
    for (const auto& [assetPath, file] : packer.Files()) {
        if (const Shared<Rig> rig = FindAsset<Rig>(assetPath)) Contain(file.source, [&] { rig->GetModel(); });
    }
});

}  // namespace
