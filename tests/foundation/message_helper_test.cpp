/*
 * Checks the message format in both directions against fixed bytes, so that a change agreeing only
 * with itself still fails. MakeEnvelope's text goes into MakeMessage, while GetMessage takes a
 * frame apart into a compression flag and parsed JSON, or throws Error. The last test covers
 * masking, which works on parsed JSON alone.
 */
#include "foundation/message_helper.h"

#include "platform/runtime/compression.h"
#include "platform/runtime/crypto.h"
#include "support/support.h"

// The frames in this file were made with the openssl and zstd command-line tools.

TEST(MessageHelper, FramesARequest) {
    const std::string envelope = MessageHelper::MakeEnvelope(R"({"_a":1})", "k");
    EXPECT_EQ(Base64Encode(MessageHelper::MakeMessage(envelope, false, true)),
              "ABt/wmzRPL91hQwtNga+mskslMpXRajEi7koeXMM91H2yF2MHYK9QaWGgI7ziW9aXw==");
    // With an empty second argument the envelope holds inputParam alone, with no empty field
    // beside it.
    EXPECT_EQ(MessageHelper::MakeEnvelope("{}", ""), R"({"inputParam":"{}"})");
}

TEST(MessageHelper, ReadsACompressedReplyWhateverItsFlagValue) {
    const auto message = MessageHelper::GetMessage(Base64Decode("AqV+pIZz7C7t+3I2VCUC8pyxWzubi9GktoeI5VaPy37I"), true);
    EXPECT_TRUE(message.enableCompression);
    EXPECT_EQ(message.data.Root().ToJson(), R"({"_result":1})");
}

TEST(MessageHelper, RefusesAFrameWithoutASizeOrWithTooLargeAOne) {
    // Each frame is paired with a fragment of its error text, which keeps the three refusals
    // apart; an empty frame throws too, rather than giving an empty message.
    const std::pair<const char*, const char*> cases[] = {
        {"AdDH2LLOD5Sp9/22eMOAW6yxWzubi9GktoeI5VaPy37I", "The content size unknown or error"},
        {"AUcWCAzXY51mA/8GnN0A0PlxTHrLimd9mQTsY67kcnhD", "too large"},
        {"", "empty"},
    };
    for (const auto& [frame, complaint] : cases) {
        EXPECT_THAT([&] { MessageHelper::GetMessage(Base64Decode(frame), true); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
    }
}

TEST(MessageHelper, NamesTheLibrarysCodeAndTextWhenAFrameCannotBeRead) {
    const std::string frame = Compress(R"({"_result":1})", 3);
    // The payloads are a frame with no content, bytes that are no frame at all, and a good frame
    // short of its last two bytes. The first two share an error code, so only the description
    // tells them apart.
    const std::pair<std::string, const char*> cases[] = {
        {Compress("", 3), "errorCode=ZSTD_error_GENERIC, errorDescription=The frame is valid but empty."},
        {"garbage", "errorCode=ZSTD_error_GENERIC, errorDescription=Unknown error: The content size unknown or error"},
        {frame.substr(0, frame.size() - 2),
         "errorCode=ZSTD_error_srcSize_wrong, errorDescription=Src size is incorrect"},
    };
    for (const auto& [payload, complaint] : cases) {
        // The leading byte 1 marks the payload as compressed, and false lets it be read without
        // decryption, so the decompressor meets exactly these bytes. StrEq pins the whole message,
        // prefix included.
        EXPECT_THAT(
            [&] { MessageHelper::GetMessage(std::string(1, '\x01') + payload, false); },
            testing::ThrowsMessage<Error>(testing::StrEq(std::string("Failed to decompress a data. ") + complaint)))
            << complaint;
    }
}

// The public user code, the device id and the push token are no secrets: they stay as they are.
TEST(MessageHelper, MasksSecretsAtAnyDepth) {
    // The value of _word contains an escaped quote: masking that stopped at the first quote
    // character would leave the y behind. It also sits in an object within an array, so the walk
    // has to descend through both.
    const JsonDocument json(R"({"_a":[{"_userCode":"AB12CD34","_word":"x\"y"}],"_clientUDID":"d1","_gold":5,)"
                            R"("_pushToken":"t1","_requestKey":"k"})");
    EXPECT_EQ(MessageHelper::MaskSecrets(json.Root()),
              R"({"_a":[{"_userCode":"AB12CD34","_word":"***"}],"_clientUDID":"d1","_gold":5,)"
              R"("_pushToken":"t1","_requestKey":"***"})");
}
