/*
 * Declares the chat's web requests: each ties its parameter types to a server path and takes up a
 * successful answer in OnSuccess, where the block list changes or a profile opens.
 */
#pragma once

#include "net/web/endpoint.h"
#include "protocol/chat/chat_records.h"

/// The players blocked in the chat.
class WWWGetChatBlock : public Endpoint<WWWParamInput, GetChatBlockParamOutput> {
public:
    WWWGetChatBlock() : Endpoint("content/Chat/GetChatBlock/") {}

private:
    void OnSuccess() override;
};

class WWWAddChatBlock : public Endpoint<AddChatBlockParamInput, AddChatBlockParamOutput> {
public:
    WWWAddChatBlock() : Endpoint("content/Chat/AddChatBlock/") {}

private:
    void OnSuccess() override;
};

// Names no output type, so OnSuccess takes the unblocked player's id from the request's own input.
class WWWRemoveChatBlock : public Endpoint<RemoveChatBlockParamInput> {
public:
    WWWRemoveChatBlock() : Endpoint("content/Chat/RemoveChatBlock/") {}

private:
    void OnSuccess() override;
};

/// Another player's profile, which opens once it has come.
class WWWGetUserInformation : public Endpoint<GetUserInformationParamInput, GetUserInformationParamOutput> {
public:
    WWWGetUserInformation() : Endpoint("content/Leader/GetUserInformation/") {}

private:
    void OnSuccess() override;
};
