#pragma once

#include "features/chat/chat_records.h"
#include "net/web/endpoint.h"

/// The players blocked in the chat.
class WWWGetChatBlock : public Endpoint<WWWParamInput, GetChatBlockParamOutput> {
public:
    WWWGetChatBlock() : Endpoint("content/Chat/GetChatBlock/") {}

private:
    void OnSuccess() override;
};
