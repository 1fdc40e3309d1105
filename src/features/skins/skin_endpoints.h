#pragma once

#include "features/skins/skin_records.h"
#include "net/web/endpoint.h"

/// The skins that the account owns.
class WWWGetSkin : public Endpoint<WWWParamInput, GetSkinParamOutput> {
public:
    WWWGetSkin() : Endpoint("content/skin/getSkin/") {}

private:
    void OnSuccess() override;
};
