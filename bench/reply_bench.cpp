/*
 * Times the reading of a framed, encrypted roster of 5,000 characters in two ways: decrypting,
 * decompressing and parsing alone, then the full path from frame to filled records. FramedRoster
 * builds the same content for both before timing starts, so their results can be compared.
 */
#include <benchmark/benchmark.h>

#include "foundation/message_helper.h"
#include "model/item.h"
#include "platform/runtime/compression.h"
#include "state/records/character_record.h"
#include "state/records/www_param.h"

namespace {

struct RosterReply : WWWParamOutput {
    List<GetCharacterPramOutPutData> _dataList;
    RECORD(WWWParamOutput, _dataList)
};

std::string FramedRoster() {
    RosterReply reply;
    reply._dataList.resize(5000);
    for (int i = 0; i < reply._dataList.Count(); ++i) {
        // Indexes are unique, while character ids cycle through 1 to 12: i = 12 gives 1 again.
        reply._dataList[i]._idx = 1'000'000 + i;
        reply._dataList[i]._characterId = i % 12 + 1;
    }
    return MessageHelper::MakeMessage(ToJson(reply), true, true);
}

/// The floor for the next one, which may take twice as long.
void ReplyBareParse(benchmark::State& state) {
    const std::string payload = FramedRoster().substr(MessageHelper::HeaderSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonDocument(Decompress(Crypto::AES::Decrypt(payload), MessageHelper::kMaxBytes)));
    }
}

void ReplyIntoRecords(benchmark::State& state) {
    const std::string bytes = FramedRoster();
    for (auto _ : state) {
        // A new reply each pass, so making and freeing its records is timed too.
        RosterReply reply;
        ReadJson(MessageHelper::GetMessage(bytes, true).data.Root(), reply);
        benchmark::DoNotOptimize(reply);
    }
}

BENCHMARK(ReplyBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplyIntoRecords)->Unit(benchmark::kMillisecond);

}  // namespace
