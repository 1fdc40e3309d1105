/*
 * Gathers files, decodes them, checks them and writes them into archives. `PackStep` constructors
 * register functions by stage, and `Run` calls those that gather before `DecodeAll` and those that
 * check after it, because checks look up the decoded assets. `Write` relies on the files that
 * `Run` has collected.
 */
#include "tools/pack/packer.h"

#include "platform/packages/package.h"
#include "platform/runtime/files.h"

namespace {

List<void (*)(Packer&)>& PackSteps(PackStep::Stage stage) {
    static std::array<List<void (*)(Packer&)>, 2> steps;
    return steps.at(ToInt(stage));
}

}  // namespace

PackStep::PackStep(Stage stage, void (*run)(Packer&)) { PackSteps(stage).Add(run); }

void Packer::Add(PackedFile file) {
    // The key leaves out the ending, so `art/map.atlas` and `art/map.layout` clash and the second
    // is refused.
    const std::string assetPath = file.path.substr(0, file.path.size() - EndingOf(file.path).size());
    if (const PackedFile* first = _files.Find(assetPath)) {
        return Refuse(Format("{0}: {1} is defined in {2} already", file.source, assetPath, first->source));
    }
    // `Write` names a package after the first folder, so only built-in files can do without one.
    if (!file.isBuiltIn && !Contains(assetPath, "/")) {
        return Refuse(Format("{0}: {1} needs a folder, or must be built in", file.source, assetPath));
    }
    _files.Add(assetPath, std::move(file));
}

List<std::string> Packer::Run() {
    const LogListener silence([](LogLevel, std::string_view) {});
    // Faults reported while the steps run become problems too, for as long as this listener lives.
    const FaultListener faults([this](std::string_view fault) { Refuse(std::string(fault)); });
    for (const auto step : PackSteps(PackStep::Stage::Gather)) Contain("Gathering", [&] { step(*this); });
    DecodeAll();
    for (const auto step : PackSteps(PackStep::Stage::Check)) Contain("Checking", [&] { step(*this); });
    return _problems;
}

void Packer::DecodeAll() {
    /// Keeps the packages of an earlier run out of the checks.
    struct GatheredOnly : AssetSource {
        Shared<Asset> Find(std::string_view path) override {
            return files->Contains(path) ? AssetSource::Find(path) : nullptr;
        }
        const OrderedMap<std::string, PackedFile>* files = nullptr;
    };
    auto& source = ProvideService<AssetSource, GatheredOnly>();
    // The service keeps a pointer to this packer's table, so the packer must outlive lookups
    // through it.
    source.files = &_files;
    for (const auto& [assetPath, file] : _files) {
        Contain(file.source, [&] { source.Add(assetPath, DecodeAsset(file.bytes, file.path)); });
    }
}

void Packer::Write(const std::string& outputFolder) const {
    // `builtin.zip` is entered up front, so it is written even if no file is built in.
    OrderedMap<std::string, OrderedMap<std::string, std::string>> archives{{"builtin.zip", {}}};
    for (const auto& [assetPath, file] : _files) {
        // `Town/map` goes to `packages/town.zip`.
        const std::string package = "packages/" + ToLower(Split(assetPath, '/').front()) + ".zip";
        archives.GetOrAdd(file.isBuiltIn ? "builtin.zip" : package).Add(file.path, file.bytes);
    }
    // Removes packages of an earlier run whose folders no longer exist in the source.
    RemovePath(outputFolder + "/packages");
    for (const auto& [name, files] : archives) {
        WriteFile(outputFolder + "/" + name, Package::Write(files), Readers::All);
    }
}
