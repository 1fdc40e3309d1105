#pragma once

#include "net/web/endpoint.h"
#include "standin/launcher/stand_in_process.h"
#include "support/frames.h"

/// A client without scenes that has the sample content and an active connection to a stand-in of its own.
class OnlineTest : public testing::Test {
protected:
    OnlineTest();

    /// Connects as a named account, and forgets the requests that this took.
    void LogIn(const std::string& account = "veteran");
    /// Runs frames, and lets no time pass while HTTP is in flight.
    void Run(float seconds);
    /// Until the queues are idle, and at most for a minute.
    void Settle();
    /// The paths that the game posted since the last call.
    List<std::string> TakePosts();

    StandInProcess _standIn;
};
