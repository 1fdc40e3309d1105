#pragma once

#include <string>
#include <string_view>

// Bytes in, bytes out. Whatever cannot be undone throws `Error`.

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

/// AES-256 in ECB mode with PKCS#7 padding; `key` has 32 bytes.
std::string AesEncrypt(std::string_view plain, std::string_view key);
std::string AesDecrypt(std::string_view cipher, std::string_view key);

/// PBKDF2 with HMAC-SHA-256: `bytes` of key from a password and its salt, for keeping the password as a hash.
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, int bytes);
/// Compares in a time that does not depend on where the two differ.
bool IsSameSecret(std::string_view a, std::string_view b);

/// From the system's secure source.
std::string SecureRandomBytes(int count);
/// A random (version 4) UUID from the secure source, in lower case with hyphens.
std::string NewUuid();
