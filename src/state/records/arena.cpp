/*
 * Tells whether the arena event is running at the present time.
 */
#include "state/records/arena.h"

#include "foundation/util.h"

bool EventPvp::IsActive() const {
    const DateTime now = Util::GetCurrentTime();
    // Both end times count as inside; the default index 0 is never active.
    return _idx > 0 && _startTime <= now && now <= _endTime;
}
