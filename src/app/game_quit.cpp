/*
 * Gives the local notifications their turn before the host is asked to quit.
 */
#include "app/push_handler.h"
#include "foundation/util.h"
#include "platform/services/host.h"

void Util::GameQuit() {
    PushHandler::LocalPush();
    Host::Instance().Quit();
}
