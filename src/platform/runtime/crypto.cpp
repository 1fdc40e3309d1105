/*
 * Wraps OpenSSL's hashing, AES, Base64, key derivation and random bytes as functions on strings
 * that hold raw bytes. Both hashes run through Digest and both cipher directions through RunAes.
 * NewUuid builds on SecureRandomBytes, so it throws when that does.
 */
#include "platform/runtime/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace {

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* BufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    // The digest is raw bytes, not hex: 16 for MD5, 32 for SHA-256.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), BufferOf(digest), nullptr, algorithm, nullptr))
        throw Error("Hashing failed");
    return digest;
}

std::string RunAes(std::string_view input, std::string_view key, bool encrypt) {
    if (key.size() != 32) throw Error("An AES key has 32 bytes");
    // The deleter frees the context on the throwing paths too.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    // ECB takes no initialization vector, hence the second null. The final call must write after
    // the body; when decrypting, it also checks and drops the padding.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, BytesOf(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), BufferOf(output), &body, BytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), BufferOf(output) + body, &tail)) {
        throw Error("The cipher text has a bad length or padding");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each three bytes begun: 4 bytes give 6 / 3 * 4 = 8. The zero that
    // OpenSSL adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string Base64Decode(std::string_view text) {
    text = Trim(text);
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(BufferOf(bytes), BytesOf(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" yields 3, and taking off 2
    // leaves the single byte "A".
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // Failure is -1, which is below any padding, so this test catches it as well.
    if (length < padding) throw ParseError("Malformed Base64");
    bytes.resize(length - padding);
    return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key) { return RunAes(plain, key, true); }
std::string AesDecrypt(std::string_view cipher, std::string_view key) { return RunAes(cipher, key, false); }

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, int bytes) {
    std::string key(bytes, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), BytesOf(salt),
                           static_cast<int>(salt.size()), iterations, EVP_sha256(), bytes, BufferOf(key))) {
        throw Error("The password could not be hashed");
    }
    return key;
}

bool IsSameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same length from both, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(BufferOf(bytes), count) != 1) throw Error("The system has no secure random source");
    return bytes;
}

std::string NewUuid() {
    std::string bytes = SecureRandomBytes(16);
    // The high half of byte 6 becomes 4, the version; the top bits of byte 8 become 10, the
    // variant, so that digit is 8, 9, a or b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string uuid = ToHex(bytes);
    // Inserting from the back keeps the earlier positions valid and gives groups of 8, 4, 4, 4 and
    // 12.
    for (const int at : {20, 16, 12, 8}) uuid.insert(at, 1, '-');
    return uuid;
}
