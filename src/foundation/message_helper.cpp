/*
 * Packs and unpacks the messages exchanged with the server, and prepares their text for the log.
 * MakeMessage compresses, then enciphers, then puts the flag byte in front; GetMessage undoes
 * these steps in reverse order. The flag byte tells only about compression, so both sides must
 * already agree on whether the payload is enciphered.
 */
#include "foundation/message_helper.h"

#include <cstdlib>

#include "platform/runtime/compression.h"
#include "platform/runtime/crypto.h"

namespace {

constexpr int kMessageCompressionLevel = 3;

// Beyond the transfer passwords, the session key and the keys that log in are masked too, in what is sent and in what
// comes back: each lets whoever holds it act as the player, and the log is kept as a file for the player to send with
// a report, so a secret written there in the clear would hand the account to whoever reads the report.
constexpr std::string_view kSecretKeys[] = {"requestKey", "_requestKey", "_userKey",  "_makeGuestKey",
                                            "_baseKey",   "_word",       "_prevWord", "_intergrationKey"};

const std::string& MessageKey() {
    static const std::string kKey = [] {
        const char* setting = std::getenv("THORNMARCH_MESSAGE_KEY");
        return setting ? setting : "q7w3r9t1y5u2i8o4p6a0s3d7f1g9h2j5";
    }();
    return kKey;
}

std::string DecompressPayload(std::string_view frame) {
    try {
        // The limit is passed on here as well, because the check in GetMessage covers only the
        // size before decompression.
        return Decompress(frame, MessageHelper::kMaxBytes);
    } catch (const CompressionError& error) {
        throw Error(Format("Failed to decompress a data. errorCode={0}, errorDescription={1}", error.CodeName(),
                           error.Description()));
    }
}

std::string CompressPayload(std::string_view message) {
    try {
        return Compress(message, kMessageCompressionLevel);
    } catch (const CompressionError& error) {
        throw Error(Format("Failed to compress a data. errorCode={0}, errorDescription={1}", error.CodeName(),
                           error.Description()));
    }
}

// Rebuilds the JSON and goes down into objects and arrays, so a secret is found at any depth. Keys
// must match exactly, including case, and the value of a secret key is replaced whole, even if it
// is an object: a member "_word" with the value "abc" comes out as "***", while its neighbours
// stay as they are.
void WriteMasked(JsonWriter& writer, JsonValue json) {
    if (json.IsObject()) {
        writer.BeginObject();
        json.ForEachMember([&](const std::string& key, JsonValue value) {
            writer.Key(key);
            std::ranges::count(kSecretKeys, key) > 0 ? writer.String("***") : WriteMasked(writer, value);
        });
        writer.EndObject();
    } else if (json.IsArray()) {
        writer.BeginArray();
        for (int i = 0; i < json.Count(); ++i) WriteMasked(writer, json[i]);
        writer.EndArray();
    } else {
        writer.Raw(json.ToJson());
    }
}

}  // namespace

std::string Crypto::AES::Encrypt(std::string_view data) { return AesEncrypt(data, MessageKey()); }

std::string Crypto::AES::Decrypt(std::string_view data) { return AesDecrypt(data, MessageKey()); }

// Base64 goes on the outside, since the cipher yields arbitrary bytes that text could not carry.
std::string Crypto::AES::EncryptToBase64(std::string_view text) { return Base64Encode(Encrypt(text)); }

std::string Crypto::AES::DecryptFromBase64(std::string_view text) { return Decrypt(Base64Decode(text)); }

std::string MessageHelper::MakeMessage(std::string_view message, bool enableCompression, bool enableEncryption) {
    // Compression has to come first, because enciphered bytes hardly shrink.
    std::string payload = enableCompression ? CompressPayload(message) : std::string(message);
    if (enableEncryption) payload = Crypto::AES::Encrypt(payload);
    // The flag becomes a byte of 1 or 0 and stays outside the cipher. Without compression and
    // encryption the text {} turns into three bytes: 0 and the two braces.
    return static_cast<char>(enableCompression) + payload;
}

MessageHelper::Message MessageHelper::GetMessage(std::string_view messageBytes, bool enableEncrypt) {
    // A frame of just the flag byte passes this check and is left to the steps below.
    if (messageBytes.size() < HeaderSize) throw Error("The message is empty");
    if (messageBytes.size() > kMaxBytes) throw Error("The message is too large");
    // Any value other than 0 counts as compressed. The flag must be read before the prefix is
    // removed.
    const bool isCompressed = messageBytes.front() != 0;
    messageBytes.remove_prefix(HeaderSize);
    std::string payload = enableEncrypt ? Crypto::AES::Decrypt(messageBytes) : std::string(messageBytes);
    if (isCompressed) payload = DecompressPayload(payload);
    Message message{isCompressed, JsonDocument(payload)};
    if (!message.data.Root().IsObject()) throw ParseError("The message is not a JSON object");
    return message;
}

std::string MessageHelper::MakeEnvelope(std::string_view inputText, std::string_view requestKey) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("inputParam");
    writer.String(inputText);
    // Without a key the member is left out altogether rather than sent empty.
    if (!requestKey.empty()) {
        writer.Key("requestKey");
        writer.String(requestKey);
    }
    writer.EndObject();
    return writer.Text();
}

std::string MessageHelper::MaskSecrets(JsonValue json) {
    JsonWriter writer;
    WriteMasked(writer, json);
    return writer.Text();
}
