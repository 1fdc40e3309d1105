#pragma once

#include "platform/packages/asset.h"
#include "support/support.h"

/// Makes an asset findable for the rest of the test: `AddAsset("Effect/Pop.clip", "<Clip>…</Clip>")`.
inline Shared<Asset> AddAsset(const std::string& fileName, std::string text) {
    const Shared<Asset> asset = DecodeAsset(std::move(text), fileName);
    AssetSource::Instance().Add(fileName.substr(0, fileName.rfind('.')), asset);
    return asset;
}
