#pragma once

#include "design/table_manager.h"
#include "foundation/texts.h"
#include "net/web/endpoint.h"
#include "ui/messages/instance_msg.h"

/// Sends a request that takes a hero or a monster out of a place, and tells the player at once where it was withdrawn
/// from, without waiting for the answer; a refusal takes the request layer's common road.
template <class T, class Fill>
void SendAndTellWithdrawn(Fill fill, Button* button, const std::string& placeName) {
    SendRequest<T>(fill, button);
    ToastCenter(Format(Tables().String(Texts::kWithdrawn), placeName));
}
