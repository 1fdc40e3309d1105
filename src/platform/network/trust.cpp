/*
 * Keeps one path for the whole process behind a mutex, and hands it out as a copy that stays valid
 * after the lock is released.
 */
#include "platform/network/trust.h"

#include <mutex>

namespace {

// Sockets connect on threads of their own.
std::mutex& TrustLock() {
    static std::mutex lock;
    return lock;
}

// Callers must hold `TrustLock` while they use the reference.
std::string& TrustedFile() {
    static std::string file;
    return file;
}

}  // namespace

void NetworkTrust::TrustOnly(std::string pemFile) {
    const std::lock_guard lock(TrustLock());
    TrustedFile() = std::move(pemFile);
}

std::string NetworkTrust::Authority() {
    const std::lock_guard lock(TrustLock());
    return TrustedFile();
}
