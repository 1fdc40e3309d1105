#pragma once

/// Provides the `Audio` service on the system's sound device. Without a device the game stays silent.
void ProvideSdlAudio();
