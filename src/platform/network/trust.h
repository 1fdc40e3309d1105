#pragma once

#include <string>

/// Which certificate authorities the game's servers must be signed by, for HTTPS and secure sockets alike.
namespace NetworkTrust {

/// Trusts only the authorities of this PEM file from now on; empty goes back to the system's own.
void TrustOnly(std::string pemFile);
/// The file of `TrustOnly`, or empty for the system's authorities.
std::string Authority();

}  // namespace NetworkTrust
