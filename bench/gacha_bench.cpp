#include <benchmark/benchmark.h>

#include "features/gacha/gacha_manager.h"
#include "foundation/message_helper.h"

namespace {

/// A catalogue as the server frames it: 50 gachas with their texts and so many candidates each.
std::string FramedCatalogue(int rowsEach) {
    GetGachaListParamOutput reply;
    for (int idx = 1; idx <= 50; ++idx) {
        auto& group = *reply._list.emplace_back(MakeShared<GachaGroup>());
        group._idx = idx;
        group._name = group._nameEng = Format("Gacha {0}", idx);
        group._longDescription = group._longDescriptionEng = "Heroes from every corner of the realm.\\nOnce a day.";
        group._strStartTime = "2026-01-01 00:00:00";
        group._strEndTime = "2999-12-31 23:59:59";
        group._bannerGroupId = idx / 2;
        group._neededItemIds = {201, 2};
        group._neededPrices = {10, 100};
        for (int row = 1; row <= rowsEach; ++row) {
            GachaData& candidate = group._gachaDataList.emplace_back();
            candidate._idx = row;
            candidate._characterId = 1 + row % 13;
            candidate._characterSeed = 1 + row % 70;
        }
    }
    return MessageHelper::MakeMessage(ToJson(reply), true, true);
}

/// The floor for the next one: the reply's frame and its JSON alone.
void GachaListBareParse(benchmark::State& state) {
    const std::string bytes = FramedCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(MessageHelper::GetMessage(bytes, true));
}
BENCHMARK(GachaListBareParse)->Arg(6)->Arg(300)->Unit(benchmark::kMillisecond);

/// At most 10 ms: the reply decoded into the catalogue, with 300 candidates in all (6 each) and in each (300).
void GachaListDecoded(benchmark::State& state) {
    const std::string bytes = FramedCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        GetGachaListParamOutput reply;
        ReadJson(MessageHelper::GetMessage(bytes, true).data.Root(), reply);
        GachaManager::Instance().SetGachaGroupList(reply._list, true);
        benchmark::DoNotOptimize(GachaManager::Instance().GetGachaGroup(50));
    }
    ShutDownServices();
}
BENCHMARK(GachaListDecoded)->Arg(6)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
