/*
 * Reacts to STATE_EVENT_NOT_SYNC alone, with a toast and a WWWGetEventBuff request; false leaves
 * any other result to the caller.
 */
#include "features/events/event_repricing.h"

#include "features/events/event_buff_manager.h"
#include "ui/messages/instance_msg.h"

bool RepriceIfOutOfStep(WWWState result) {
    constexpr int kTextPricesHaveChanged = 53778;
    if (result != WWWState::STATE_EVENT_NOT_SYNC) return false;
    ToastTop(kTextPricesHaveChanged);
    SendRequest<WWWGetEventBuff>();
    return true;
}
