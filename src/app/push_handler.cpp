#include "app/push_handler.h"

#include "platform/runtime/runtime.h"

void PushHandler::LocalPush() { NotBuilt(); }
