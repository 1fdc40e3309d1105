#include "features/skins/skin_endpoints.h"

#include "features/skins/skin_manager.h"

void WWWGetSkin::OnSuccess() { SkinManager::Instance().SetSkin(_outputParam._list); }
