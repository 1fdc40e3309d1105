// The device settings that the screens keep as text: saved parties, the fortress and sanctum filters of the other
// world, and the "new" badges. A damaged setting may lose what it held, but what a filter writes reads back the same.
#include "battle/flow/party/saved_parties.h"
#include "features/essence/popup_other_sanctum_abandon.h"
#include "features/other_world/popup_other_world_fort_clear.h"
#include "foundation/new_object_data_manager.h"
#include "foundation/option.h"
#include "fuzz/fuzz.h"

namespace {

template <class Read, class Write>
void ReadsBack(std::string_view input, std::string_view what, Read read, Write write) {
    const std::string written = write(read(input));
    if (write(read(written)) != written) {
        std::fprintf(stderr, "the %.*s setting does not read back: %s\n", static_cast<int>(what.size()), what.data(),
                     written.c_str());
        std::abort();
    }
}

}  // namespace

void FuzzOne(std::string_view input) {
    Tolerate([&] { Option::SplitParty(input); });
    Tolerate([&] { PartyText::Split(input); });
    Tolerate([&] { FromJson<NewObjectData>(input); });
    for (const bool withSweep : {false, true}) {
        ReadsBack(
            input, "fortress", [&](std::string_view text) { return FortFilter::DecodingOption(text, withSweep); },
            [&](const auto& choices) { return FortFilter::IncodingOption(choices, withSweep); });
    }
    ReadsBack(input, "sanctum", &PopupOtherSanctumAbandon::ReadOptions, &PopupOtherSanctumAbandon::WriteOptions);
}
