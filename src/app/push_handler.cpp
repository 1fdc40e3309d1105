#include "app/push_handler.h"

#include "platform/runtime/runtime.h"

void PushHandler::LocalPush() { NotBuilt(); }

void PushHandler::RegisterPush(const std::function<void()>& del) {
    NotBuilt();
    del();
}

void PushHandler::CancelAllLocalPush() { NotBuilt(); }

void PushHandler::ClearPush() { NotBuilt(); }
