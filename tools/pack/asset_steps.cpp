#include "platform/runtime/files.h"
#include "platform/runtime/xml.h"
#include "tools/pack/packer.h"

namespace {

/// Blank lines before the element keep the line numbers of later messages those of the source file.
std::string AtItsOwnLine(XmlElement element) {
    const int line = ParseInt(Split(element.Place(), ':').back());
    return std::string(line - 1, '\n') + element.SourceText();
}

/// A source file holds one asset, or `<Assets>` with several. Without a fixed `ending`, an asset's kind is its
/// element's name.
void GatherXmlAssets(Packer& packer, const std::string& folder, const std::string& ending = "") {
    for (const std::string& path : ListFiles(packer.ContentFolder() + "/" + folder, ".xml")) {
        const std::string source = path.substr(packer.ProjectFolder().size() + 1);
        Contain("Reading", [&] {
            const XmlDocument document(ReadFile(path), source);
            const XmlElement root = document.Root();
            for (const XmlElement asset : root.Name() == "Assets" ? root.Children() : List<XmlElement>{root}) {
                packer.Add({.path = asset.Required("asset") + (ending.empty() ? "." + ToLower(asset.Name()) : ending),
                            .bytes = AtItsOwnLine(asset),
                            .isBuiltIn = asset.Bool("builtin", root.Bool("builtin")),
                            .source = source});
            }
        });
    }
}

/// The files of content/builtin ship inside the application as they stand.
void GatherBuiltInFiles(Packer& packer) {
    const std::string folder = packer.ContentFolder() + "/builtin";
    for (const std::string& path : ListFiles(folder))
        packer.Add({path.substr(folder.size() + 1), ReadFile(path), true, path});
}

const PackStep kGatherAssets(PackStep::Stage::Gather, [](Packer& packer) {
    for (const char* folder : {"art", "clips", "rigs", "sounds"}) GatherXmlAssets(packer, folder);
    GatherXmlAssets(packer, "layouts", ".layout");
    GatherBuiltInFiles(packer);
});

}  // namespace
