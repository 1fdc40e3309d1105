#pragma once

#include "platform/runtime/runtime.h"

namespace Crypto {

/// The cipher shared with the game server. Its key is the setting THORNMARCH_MESSAGE_KEY of the environment.
struct AES {
    static std::string Encrypt(std::string_view data);
    static std::string Decrypt(std::string_view data);
    static std::string EncryptToBase64(std::string_view text);
    static std::string DecryptFromBase64(std::string_view text);
};

}  // namespace Crypto

/// The frame of every request and reply: a flag byte that tells whether the JSON text was compressed, and then that
/// text, enciphered.
struct MessageHelper {
    struct Message {
        bool enableCompression;
        JsonDocument data;
    };

    static constexpr std::size_t HeaderSize = 1;
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    static std::string MakeMessage(std::string_view message, bool enableCompression, bool enableEncryption);
    /// Throws unless the bytes hold one JSON object.
    static Message GetMessage(std::string_view messageBytes, bool enableEncrypt);

    /// The input travels as a JSON string inside the envelope, not as an object.
    static std::string MakeEnvelope(std::string_view inputText, std::string_view requestKey);
    /// The text of a request or reply for the log, without its session key, login keys and passwords.
    static std::string MaskSecrets(JsonValue json);
};
