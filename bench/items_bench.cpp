#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/monsters/popup_monster_report.h"
#include "model/monster.h"
#include "net/content/res_manager.h"
#include "state/inventory.h"
#include "support/game/world_fixture.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/popup/popup_manager.h"

namespace {

/// At most 5 ms: a piece taken from a working copy of 2,000 stacks, and the list drawn again where it stands.
void ClonePick(benchmark::State& state) {
    LoadSampleContent();
    for (int idx = 1; idx <= 2000; ++idx) {
        auto item = MakeShared<Item>();
        item->_idx = idx;
        item->_designId = 2001 + idx % 5;
        item->_count = 50;
        Inventory::Instance()._itemList.Set(idx, item);
    }
    auto& list = AddObjectList<ItemList>(Node::Create("Holder"));
    list._isCloneInventory = true;
    list.init(CardType::Item_Sell_SelectItem, 7, 1, {});
    const auto piece = Inventory::Instance().GetItemData(1000);
    for (auto _ : state) {
        list.delClonetem(piece, 1);
        list.onSortAndFilter(ItemFilter::max, false, false);
        list.addCloneItem(piece, 1);
    }
    ShutDownServices();
}
BENCHMARK(ClonePick)->Unit(benchmark::kMillisecond);

/// At most 50 ms to open the monster list for sale over 5,000 monsters, and 3 ms for a pick in it.
void MonsterSellList(benchmark::State& state) {
    LoadSampleContent();
    for (int idx = 1; idx <= 5000; ++idx) {
        const auto monster = Monster::Create(101 + idx % 16);
        monster->_idx = idx;
        Inventory::Instance()._monsterList.Set(idx, monster);
    }
    for (auto _ : state) {
        auto& list = AddObjectList<MonsterList>(Node::Create("Holder"));
        list.init(CardType::Monster_Inventory_SelectItem_Condition, 5, 60, {}, {.isDeploySkip = true});
        list.OnSelectObject(nullptr, 0);
        Node& holder = *list.GetNode().Parent();
        holder.DestroyNow();
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(MonsterSellList)->Unit(benchmark::kMillisecond);

/// At most 10 ms to open the monster report over 300 areas, each with a monster waiting.
void MonsterReportOver300Areas(benchmark::State& state) {
    LoadSampleContent();
    for (int worldId = 1; worldId <= 300; ++worldId) WorldFixture::AddFoundMonster(worldId, 101 + worldId % 16, 60);
    for (auto _ : state) {
        auto& report = Popups().Show<PopupMonsterReport>(PopupAnimation::None, false);
        report.InitPopup();
        Engine::Instance().RunFrame(0);
        report.CloseNow();
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(MonsterReportOver300Areas)->Unit(benchmark::kMillisecond);

}  // namespace
