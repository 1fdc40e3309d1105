#pragma once

#include "platform/runtime/runtime.h"

/// A way in which a test makes the paths that contain some text go wrong; docs/stand-in.md describes the kinds.
struct Fault {
    NESTED_ENUM(Kind, int, none, result, block, json, raw, status, delay, drop, corrupt, mangle);

    std::string pathPart;
    Kind kind = Kind::none;
    std::string value;
    /// Below 0: until it is mended.
    int timesLeft = -1;
};

/// What the stand-in was asked for, and what is to go wrong.
struct Traffic {
    static Traffic& Instance() { return Service<Traffic>(); }

    /// Notes a request, such as "GET ping", and uses up the fault that waits for it.
    Fault Admit(const std::string& request);

    List<std::string> requests;
    List<Fault> faults;
    List<std::string> unhandledPaths;
    /// What handlers threw that no `Require` had refused: a fault of the stand-in's own, with its path.
    List<std::string> handlerErrors;
};
