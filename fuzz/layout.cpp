// A layout from a package: checked, then built under the scene's root.
#include "fuzz/fuzz.h"
#include "platform/widgets/widgets.h"

void FuzzOne(std::string_view input) {
    // Nothing else is loaded, so what a layout refers to is mostly missing: the game reports that and goes on.
    const FaultListener missingAssets([](std::string_view) {});
    Tolerate([&] {
        const Shared<Asset> asset = DecodeAsset(std::string(input), "Fuzz.layout");
        const auto& layout = dynamic_cast<const Layout&>(*asset);
        Tolerate([&] { layout.Check(); });
        layout.Instantiate(nullptr);
    });
}
