#pragma once

#include "features/gacha/gacha_records.h"
#include "net/web/endpoint.h"

/// Every hero gacha on sale.
class WWWGetGachaList : public Endpoint<WWWParamInput, GetGachaListParamOutput> {
public:
    WWWGetGachaList() : Endpoint("content/Gacha/GetGachaList/") {}

private:
    void OnSuccess() override;
};

/// The hero gachas that have a free pull.
class WWWGetFreeGachaList : public Endpoint<WWWParamInput, GetGachaListParamOutput> {
public:
    WWWGetFreeGachaList() : Endpoint("content/Gacha/GetFreeGachaList/") {}

private:
    void OnSuccess() override;
};

/// Every item gacha on sale.
class WWWGetItemGachaList : public Endpoint<WWWParamInput, GetGachaListParamOutput> {
public:
    WWWGetItemGachaList() : Endpoint("content/Gacha/GetItemGachaList/") {}

private:
    void OnSuccess() override;
};

/// The item gachas that have a free pull.
class WWWGetFreeItemGachaList : public Endpoint<WWWParamInput, GetGachaListParamOutput> {
public:
    WWWGetFreeItemGachaList() : Endpoint("content/Gacha/GetFreeItemGachaList/") {}

private:
    void OnSuccess() override;
};

/// The hero combinations on offer.
class WWWGetCombineList : public Endpoint<WWWParamInput, GetCombineListParamOutput> {
public:
    WWWGetCombineList() : Endpoint("content/Gacha/GetCombineList/") {}

private:
    void OnSuccess() override;
};

/// When each hero gacha was last pulled for free.
class WWWGetGachaCharacterFreeTime : public Endpoint<WWWParamInput, GetGachaFreeTimeParamOutput> {
public:
    WWWGetGachaCharacterFreeTime() : Endpoint("content/character/getGachaCharacterFreeTime/") {}

private:
    void OnSuccess() override;
};

/// When each item gacha was last pulled for free.
class WWWGetGachaItemFreeTime : public Endpoint<WWWParamInput, GetGachaFreeTimeParamOutput> {
public:
    WWWGetGachaItemFreeTime() : Endpoint("content/item/getGachaItemFreeTime/") {}

private:
    void OnSuccess() override;
};

/// A pull of an item gacha. Its answer leads to the gacha scene, which reveals it.
class WWWGachaItem : public Endpoint<GachaItemParamInput, GachaItemParamOutput> {
public:
    WWWGachaItem() : Endpoint("content/item/gachaItem/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
