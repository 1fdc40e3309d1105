#include "features/chat/chat_endpoints.h"

#include "features/chat/chat_manager.h"

void WWWGetChatBlock::OnSuccess() { ChatManager::Instance().AddBlockUserList(_outputParam._list); }
