#pragma once

#include "net/web/endpoint.h"
#include "protocol/gacha/gacha_records.h"

/// The lists of the catalogue are asked for together and again at will, so the throttle against double taps spares
/// them.
template <class Input, class Output>
class GachaListEndpoint : public Endpoint<Input, Output> {
public:
    explicit GachaListEndpoint(std::string path) : Endpoint<Input, Output>(std::move(path)) {
        this->_webFormat._isCheckRequestSpanTime = false;
    }
};

/// What a pull, of heroes or of items, does when the server refuses it: a free pull that is not due yet and a gacha
/// that changed meanwhile are told to the player; any other refusal closes the confirmation and goes on to the common
/// handling (false).
bool AnswerPullRefusal(WWWData::STATE result);

/// Sends a pull of a gacha at its current change, paid with the given item: `WWWGachaCharacter` and `WWWGachaItem`
/// take the same input. The pressed button waits for the answer.
template <class Pull>
void SendPull(const GachaGroup& group, bool isFree, int needItemId, Button& button) {
    SendRequest<Pull>(
        [&](auto& input) {
            input._gachaId = group._idx;
            input._isFree = isFree;
            input._gachaChangeId = group._changeId;
            input._needItemId = needItemId;
        },
        &button);
}

/// Every hero gacha on sale.
class WWWGetGachaList : public GachaListEndpoint<WWWParamInput, GetGachaListParamOutput> {
public:
    WWWGetGachaList() : GachaListEndpoint("content/Gacha/GetGachaList/") {}

private:
    void OnSuccess() override;
};

/// The hero gachas that have a free pull.
class WWWGetFreeGachaList : public GachaListEndpoint<WWWParamInput, GetGachaListParamOutput> {
public:
    WWWGetFreeGachaList() : GachaListEndpoint("content/Gacha/GetFreeGachaList/") {}

private:
    void OnSuccess() override;
};

/// Every item gacha on sale.
class WWWGetItemGachaList : public GachaListEndpoint<WWWParamInput, GetGachaListParamOutput> {
public:
    WWWGetItemGachaList() : GachaListEndpoint("content/Gacha/GetItemGachaList/") {}

private:
    void OnSuccess() override;
};

/// The item gachas that have a free pull.
class WWWGetFreeItemGachaList : public GachaListEndpoint<WWWParamInput, GetGachaListParamOutput> {
public:
    WWWGetFreeItemGachaList() : GachaListEndpoint("content/Gacha/GetFreeItemGachaList/") {}

private:
    void OnSuccess() override;
};

/// The hero combinations on offer.
class WWWGetCombineList : public GachaListEndpoint<WWWParamInput, GetCombineListParamOutput> {
public:
    WWWGetCombineList() : GachaListEndpoint("content/Gacha/GetCombineList/") {}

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
