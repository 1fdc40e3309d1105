#pragma once

#include <functional>
#include <string>

/// The files that the game keeps on the player's device, and what the player is told when they fail: a damaged
/// settings file, a disk that is full.
namespace PlayerFiles {

/// Has the settings tell the player once when their writes begin to fail.
void Watch();

/// Before anything is made for an account: tells the player of a settings file that was mended, or asks what to do
/// with one from which nothing could be restored. Runs `then` once there is a store to go on with.
void CheckSettings(std::function<void()> then);

/// Whether the identity that logins use is on the disk as it stands in memory.
bool IsIdentitySaved();

/// Whether the identity that a login is about to use is on the disk. If it is not, the player is told that the disk is
/// full, and `whenNot` runs once the box is closed.
bool KeepsIdentity(std::function<void()> whenNot);

/// Once a run: the disk that holds `folder` is full.
void TellDiskFull(const std::string& folder);

}  // namespace PlayerFiles
