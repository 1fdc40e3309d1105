#pragma once

#include <deque>

#include "platform/packages/package.h"

/// For tools and tests: reads the packages where the build left them, with no server in between.
class PackedAssets : public AssetSource {
public:
    PackedAssets();

    Shared<Asset> Find(std::string_view path) override;
    List<Shared<Asset>> FindAll(std::string_view folder) override;

private:
    std::deque<Package> _packages;
};
