#pragma once

#include "net/web/endpoint.h"
#include "protocol/skins/skin_records.h"

/// The skins that the account owns.
class WWWGetSkin : public Endpoint<WWWParamInput, GetSkinParamOutput> {
public:
    WWWGetSkin() : Endpoint("content/skin/getSkin/") {}

private:
    void OnSuccess() override;
};

/// Puts a skin on an owned hero; skin 0 takes it off.
class WWWChangeSkin : public Endpoint<ChangeSkinParamInput> {
public:
    WWWChangeSkin() : Endpoint("content/skin/changeSkin/") {}

private:
    void OnSuccess() override;
};
