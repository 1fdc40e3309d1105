#pragma once

#include "design/table_manager.h"
#include "foundation/texts.h"
#include "net/web/endpoint.h"
#include "ui/messages/instance_msg.h"

/// Sends a request that takes a hero or a monster out of a place, and tells the player, once it has succeeded, where
/// it was withdrawn from. Told before the answer, a withdrawal that fails would be reported as done.
template <class T, class Fill>
void SendAndTellWithdrawn(Fill fill, Button* button, std::string placeName) {
    T& www = WebConnector::Instance().Add<T>(button);
    fill(www._inputParam);
    www._callBack = [placeName = std::move(placeName)](WWWData& answer) {
        if (answer.GetOutput()._result == WWWState::STATE_SUCCESS)
            ToastCenter(Format(Tables().String(Texts::kWithdrawn), placeName));
    };
    www.Req();
}
