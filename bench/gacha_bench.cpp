#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/core/shop/design_shop.h"
#include "design/table_loader.h"
#include "features/gacha/gacha_manager.h"
#include "features/gacha/popup_gacha_chances.h"
#include "features/skins/popup_skin_shop.h"
#include "foundation/message_helper.h"
#include "net/content/res_manager.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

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

/// At most 30 ms: a hero gacha's chances of 500 rows, 400 ordinary and 100 for the last place, drawn.
void HeroChancesOf500(benchmark::State& state) {
    LoadSampleContent();
    GachaGroup gacha;
    gacha._name = gacha._nameEng = "Hall of Heroes";
    for (int row = 0; row < 500; ++row) {
        GachaData candidate;
        candidate._characterId = 1 + row % 13;
        candidate._characterSeed = 1 + row % 70;
        (row < 400 ? gacha._gachaDataList : gacha._lastGachaDataList).Add(candidate);
    }
    for (auto _ : state) {
        auto& popup = Popups().Show<PopupShopGatchaProbability>(PopupAnimation::None, false);
        popup.InitPopup(gacha);
        Engine::Instance().RunFrame(0);
        popup.CloseNow();
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(HeroChancesOf500)->Unit(benchmark::kMillisecond);

/// At most 0.2 ms: the outfit shop's check of its tabs, every half second, over 500 rows of two categories.
void SkinShopTabCheckOver500(benchmark::State& state) {
    LoadSampleContent();
    std::string rows;
    for (int i = 0; i < 500; ++i) {
        // Rows that have all ended, so that each check walks the whole category.
        rows += Format(
            "<Row id='{0}' category='{1}' order='{2}' saleStartDate='2020-01-01 00:00' "
            "saleEndDate='2020-12-31 23:59' sellType='75' price='30' itemType='6020' itemValue='1'/>",
            90000 + i, i % 2 ? 41 : 42, i);
    }
    LoadTable("DesignShop", rows);
    if (TableManager::Get<DesignShop>().FindShopCategoryList(41).Count() != 250) state.SkipWithError("Rows not listed");
    for (auto _ : state) {
        benchmark::DoNotOptimize(PopupSkinShop::CheckOpenTab(41));
        benchmark::DoNotOptimize(PopupSkinShop::CheckOpenTab(42));
    }
    ShutDownServices();
}
BENCHMARK(SkinShopTabCheckOver500)->Unit(benchmark::kMicrosecond);

}  // namespace
