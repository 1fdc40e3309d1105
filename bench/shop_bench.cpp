#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/core/shop/design_shop.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_product_probability.h"
#include "net/content/res_manager.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

namespace {

/// `count` rows of the goods tab, each selling an item of the sample.
void LoadShopRows(int count) {
    std::string rows;
    for (int id = 1; id <= count; ++id) {
        rows += Format(
            "<Row id='{0}' category='3' order='{0}' saleStartDate='2020-01-01 00:00' "
            "saleEndDate='2099-12-31 23:59' name='9100009' description='9100013' longDescription='9100013' "
            "sellType='2' price='{0}' itemType='{1}' itemValue='1' imageType='2' image='{1}' "
            "limitedType='{2}' limitedCount='3' limitedTime='2'/>",
            id, id % 2 == 0 ? 6009 : 6010, id % 4);
    }
    LoadTable("DesignShop", rows);
}

/// At most 1 ms for 16 cells.
void ShopCellsDrawn(benchmark::State& state) {
    LoadSampleContent();
    const List<Shared<DesignShopData>> rows = Tables().getDesignShopDictionary().Values();
    Node& holder = Node::Create("Cells");
    List<Node*> cells;
    for (int i = 0; i < 16; ++i) cells.Add(&Instantiate("Prefab/Object/Prefab_ShopItem", &holder));
    for (auto _ : state) {
        for (int i = 0; i < cells.Count(); ++i) PopupShop::UpdateShopInfo(*cells[i], *rows[i % rows.Count()]);
    }
    ShutDownServices();
}
BENCHMARK(ShopCellsDrawn)->Unit(benchmark::kMicrosecond);

/// At most 3 ms to list 300 rows from the start.
void ShopListOf300(benchmark::State& state) {
    LoadSampleContent();
    LoadShopRows(300);
    auto& shop = Popups().Show<PopupShop>(PopupAnimation::None, false);
    shop.ChangeTab(PopupShop::Tab::TabETC);
    Engine::Instance().RunFrame(0);
    for (auto _ : state) shop.UpdateList(true);
    ShutDownServices();
}
BENCHMARK(ShopListOf300)->Unit(benchmark::kMillisecond);

/// The same when the list's rows are still to be made, as the first time a tab is listed.
void ShopListOf300FirstTime(benchmark::State& state) {
    LoadSampleContent();
    LoadShopRows(300);
    auto& shop = Popups().Show<PopupShop>(PopupAnimation::None, false);
    shop.ChangeTab(PopupShop::Tab::TabETC);
    Engine::Instance().RunFrame(0);
    Node& rows = shop.Find("EtcList/ScrollView").TryGetInChildren<Recycler>()->GetNode();
    for (auto _ : state) {
        rows.DestroyChildren();
        shop.UpdateList(true);
    }
    ShutDownServices();
}
BENCHMARK(ShopListOf300FirstTime)->Unit(benchmark::kMillisecond);

/// At most 1 ms to ask whether anything sells an item, among 3,000 rows: the answer lists the 1,500 rows that do, as
/// the quick shop's list shows them, and is asked only as a currency display is made or a screen offers a ticket.
void QuickShopAsked(benchmark::State& state) {
    LoadSampleContent();
    LoadShopRows(3000);
    for (auto _ : state) benchmark::DoNotOptimize(PopupQuickShopList::isQuickShop(6010));
    ShutDownServices();
}
BENCHMARK(QuickShopAsked)->Unit(benchmark::kMicrosecond);

/// At most 30 ms for the chances of a box of 500 rewards.
void ChancesOf500(benchmark::State& state) {
    LoadSampleContent();
    std::string rewards;
    for (int i = 0; i < 500; ++i)
        rewards += Format("<Row groupId='77' itemId='{0}' itemValue='{1}' itemSeed='{2}'/>", i % 2 ? 6009 : 6010,
                          1 + i % 5, 1 + i % 7);
    LoadTable("DesignItemRewardGroup", rewards);
    LoadTable("DesignItem",
              "<Row id='6010' name='9100009' grade='1' useFunctionType='5' useFunctionValue='77' "
              "albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>"
              "<Row id='6009' name='9100009' grade='1' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>");
    for (auto _ : state) {
        auto& popup = Popups().Show<PopupShopProductProbability>(PopupAnimation::None, false);
        popup.InitPopup(6010);
        Engine::Instance().RunFrame(0);
        popup.CloseNow();
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(ChancesOf500)->Unit(benchmark::kMillisecond);

}  // namespace
