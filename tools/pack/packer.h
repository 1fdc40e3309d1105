#pragma once

#include "platform/packages/asset.h"

/// One file of a package.
struct PackedFile {
    /// With its ending: "Prefab/Object/Prefab_ItemCard.layout".
    std::string path;
    std::string bytes;
    bool isBuiltIn = false;
    /// Where it came from, for messages.
    std::string source;
};

/// Gathers the content of a source tree, checks it and writes it as packages.
class Packer {
public:
    explicit Packer(std::string projectFolder) : _projectFolder(std::move(projectFolder)) {}

    const std::string& ProjectFolder() const { return _projectFolder; }
    std::string ContentFolder() const { return _projectFolder + "/content"; }
    /// By asset path.
    const OrderedMap<std::string, PackedFile>& Files() const { return _files; }

    void Add(PackedFile file);
    void Refuse(std::string problem) { _problems.Add(std::move(problem)); }

    /// Runs every step, and returns what is wrong with the content.
    List<std::string> Run();
    /// Writes "builtin.zip" and, in "packages/", one archive for each first path segment.
    void Write(const std::string& outputFolder) const;

private:
    void DecodeAll();

    std::string _projectFolder;
    OrderedMap<std::string, PackedFile> _files;
    List<std::string> _problems;
};

/// Declared at namespace scope: one thing that the packer does. By the time of the checks every asset is decoded and
/// within reach of `FindAsset`.
struct PackStep {
    enum class Stage { Gather, Check };
    PackStep(Stage stage, void (*run)(Packer&));
};
