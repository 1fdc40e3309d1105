// The frame of a reply from the game server, enciphered or not, compressed or not.
#include "foundation/message_helper.h"
#include "fuzz/fuzz.h"

void FuzzOne(std::string_view input) {
    for (const bool isEnciphered : {false, true}) {
        Tolerate([&] {
            const MessageHelper::Message message = MessageHelper::GetMessage(input, isEnciphered);
            MessageHelper::MaskSecrets(message.data.Root());
        });
    }
}
