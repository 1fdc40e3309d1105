/*
 * Shows what random boxes can give and with what chance. A shop row is first reduced to its boxes,
 * a single item id is used as it is, and both become blocks of rows through MakeBlocks; a gacha
 * builds its one block directly. Each row carries its own weight and the total of its group, so
 * drawing needs no second look at the weights in the tables. Draw then fills one grid with copies
 * of four template nodes, and leaves the popup as it was when there are no blocks.
 */
#include "features/shop/popup_shop_product_probability.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/items/design_character_gacha_group.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_reward_group.h"
#include "design/core/items/design_monster_gacha_group.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/core/shop/design_shop.h"
#include "design/core/shop/design_shop_reward.h"
#include "design/table_manager.h"
#include "features/gacha/gacha_manager.h"
#include "features/shop/shop_rows.h"
#include "protocol/gacha/gacha_records.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupShopProductProbability, [](PopupShopProductProbability& popup, const auto& words) {
    // For scripts: the id of a shop row, or "item" and the id of a random box.
    if (words.Get(0, "") == "item") return popup.InitPopup(ParseInt(words[1]));
    popup.InitPopup(ShopScreens::RowOfWords(words));
});

namespace {

using Odds = PopupShopProductProbability;
using Row = Odds::stData;

constexpr int kTextBlockTitle = 60925;
constexpr int kTextPlain = 60928;
constexpr int kTextChance = 60929;
constexpr int kTextItemColumn = 53101;
constexpr int kTextHeroColumn = 60906;
constexpr int kTextItemWithCount = 68431;

// MakeBlocks relies on this list: it reads the first two types as hero and monster groups and the
// others as item groups. A type added here without a branch there would be looked up among the
// item groups.
bool IsBox(const DesignItemData& item) {
    using enum DesignItemData::functionType;
    return List<DesignItemData::functionType>{gachaCharacter,    gachaMonster,        randomItemSingleMail,
                                              randomItemAllMail, randomItemSlideMail, randomItemSingleOpen,
                                              randomItemAllOpen, randomItemSlideOpen}
        .Contains(item._useFunctionType);
}

/// Rows that cannot be shown still count in the total, so that the chances shown are the real ones.
template <class GroupRow, class Weight, class MakeRow>
List<Row> RowsOf(const List<Shared<GroupRow>>& group, Weight weight, MakeRow make) {
    // Wider than the int weight of a row, so that the sum of a large group does not overflow.
    std::int64_t total = 0;
    for (const auto& each : group) total += weight(*each);
    List<Row> rows;
    // Without any weight there are no rows, which keeps a total of zero out of the division in
    // Chance.
    if (total < 1) return rows;
    for (const auto& each : group) {
        if (weight(*each) < 1) continue;
        if (std::optional<Row> row = make(*each)) {
            // With weights 1, 1 and 2, where the last cannot be shown, the other two keep the
            // total of 4 and show 25 percent each, not 50.
            row->_seed = weight(*each);
            row->_seedSum = total;
            rows.Add(*row);
        }
    }
    return rows;
}

// A hero's grade name is reached through the hero, its job and the grade of that job. A missing
// link anywhere in the chain drops the row.
List<Row> HeroRows(int groupId) {
    return RowsOf(
        Tables().getDesignGachaGroup(groupId),
        [](const DesignCharacterGachaGroupData& row) { return row._characterSeed; },
        [](const DesignCharacterGachaGroupData& row) -> std::optional<Row> {
            const auto hero = Tables().GetDesignCharacter(row._characterId);
            const auto job = hero ? Tables().GetDesignCharacterJob(hero->_job) : nullptr;
            const auto grade = job ? Tables().GetDesignCharacterJobGrade(job->_jobGrade) : nullptr;
            if (!grade) return std::nullopt;
            return Row{Odds::eType::Char, row._characterId, hero->_name, 1, grade->_name};
        });
}

// Leaves the weight and the total at zero; the caller has to fill them in, or Draw shows a dash
// for the chance.
std::optional<Row> ItemRow(int itemId, std::int64_t count) {
    const auto item = Tables().GetDesignItem(itemId);
    const auto grade = item ? Tables().GetDesignItemGrade(item->_grade) : nullptr;
    if (!grade) return std::nullopt;
    return Row{Odds::eType::Item, itemId, item->_name, count, grade->_name};
}

List<Row> ItemRows(int groupId) {
    return RowsOf(
        TableOf<DesignItemRewardGroup>().Get(groupId),
        [](const DesignItemRewardGroupData& row) { return row._itemSeed; },
        [](const DesignItemRewardGroupData& row) { return ItemRow(row._itemId, row._itemValue); });
}

// A monster holds its grade itself, so the chain is one step shorter than a hero's.
List<Row> MonsterRows(int groupId) {
    return RowsOf(
        Tables().getDesignMonsterGachaGroup(groupId),
        [](const DesignMonsterGachaGroupData& row) { return row._monsterSeed; },
        [](const DesignMonsterGachaGroupData& row) -> std::optional<Row> {
            const auto monster = Tables().getDictionaryDesignMonster().Get(row._monsterId);
            const auto grade = monster ? Tables().GetMonsterGrade(monster->_grade) : nullptr;
            if (!grade) return std::nullopt;
            return Row{Odds::eType::Mon, row._monsterId, monster->_name, 1, grade->_name};
        });
}

}  // namespace

double Odds::Chance(std::int64_t weight, std::int64_t total) {
    // Cuts and does not round: 2 of 3 gives 66.666, not 66.667. Three equal weights show 33.333
    // each and add up to 99.999. The total must not be zero.
    return std::trunc(static_cast<double>(weight) / static_cast<double>(total) * 100000.0) / 1000.0;
}

List<int> Odds::BoxesOf(const DesignShopData& shop) {
    List<int> ids;
    const auto add = [&](int itemId) {
        const auto item = Tables().GetDesignItem(itemId);
        // The id is kept at its first appearance; items that are unknown or no boxes are passed
        // over.
        if (item && IsBox(*item) && !ids.Contains(itemId)) ids.Add(itemId);
    };
    // A monthly pass gives its boxes through its days, so the rewards of the whole calendar are
    // searched.
    if (shop._functionType == DesignShopData::FunctionType::Montyly) {
        for (const auto& [day, reward] : Tables().GetShopMonthly(shop._id))
            for (const int itemId : reward->_rewardList.Keys()) add(itemId);
    } else if (shop._functionType == DesignShopData::FunctionType::None) {
        // The row's own item counts only when there is no package; otherwise the contents stand in
        // its place. Rows of other function types yield no boxes.
        if (shop._packageItem.empty()) add(shop._itemType);
        for (const auto& content : shop._packageItem) add(content._id);
    }
    return ids;
}

Odds::Blocks Odds::MakeBlocks(const List<int>& itemList) {
    using enum DesignItemData::functionType;
    Blocks blocks;
    for (const int itemId : itemList) {
        const auto item = Tables().GetDesignItem(itemId);
        // Tests for boxes again, because an id may come straight from InitPopup without passing
        // through BoxesOf.
        if (blocks.Contains(itemId) || !item || !IsBox(*item)) continue;
        const List<Row> rows = item->_useFunctionType == gachaCharacter ? HeroRows(item->_useFunctionValue)
                               : item->_useFunctionType == gachaMonster ? MonsterRows(item->_useFunctionValue)
                                                                        : ItemRows(item->_useFunctionValue);
        // Draw reads the first row of a block for its heading, so an empty block must not get in.
        if (!rows.empty()) blocks.Add(itemId, rows);
    }
    // Blocks are drawn by rising item id, not in the order of the list passed in.
    return SortedByKey(blocks);
}

void Odds::InitPopup(Shared<DesignShopData> shop) { UpdateList(BoxesOf(*shop)); }

void Odds::InitPopup(int itemId) { UpdateList({itemId}); }

// The entries' _characterId is read as an item id here, and each entry stands for one item. As in
// RowsOf, an entry whose item cannot be shown still counts in the total.
void Odds::InitPopupItemGacha(const GachaGroup& data) {
    const std::string name = WithLineBreaks(GachaName(data));
    std::int64_t total = 0;
    for (const GachaData& each : data._gachaDataList) total += each._characterSeed;
    List<Row> rows;
    for (const GachaData& each : data._gachaDataList) {
        if (total < 1 || each._characterSeed < 1) continue;
        if (std::optional<Row> row = ItemRow(each._characterId, 1)) {
            row->_seed = each._characterSeed;
            row->_seedSum = total;
            rows.Add(*row);
        }
    }
    Blocks blocks;
    // The key names the block's nodes; the title comes from the gacha's name, so no item has to
    // stand behind 1.
    if (!rows.empty()) blocks.Add(1, rows);
    Draw(blocks, name);
}

void Odds::UpdateList(const List<int>& itemList) {
    if (!itemList.empty()) Draw(MakeBlocks(itemList));
}

void Odds::Draw(const Blocks& blocks, const std::optional<std::string>& gachaName) {
    // Leaves before the old entries are destroyed.
    if (blocks.empty()) return;
    Node& box = Find("ProductProbability");
    Grid& grid = box.Find<Grid>("ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    // Set 1 is a block's title, 2 its column heading, 3 one line of it and 4 the gap between two
    // blocks. Copies are named by key and set, such as "105_3".
    const auto add = [&](int key, int set) -> View {
        Node& copy = Instantiate(box.Find(Format("ProductProbabilitySet{0}", set)), &grid.GetNode());
        copy.SetName(Format("{0}_{1}", key, set));
        return copy;
    };
    bool isFirst = true;
    for (const auto& [itemId, rows] : blocks) {
        // The gap goes before a block, so the first block has none above it.
        if (!std::exchange(isFirst, false)) add(itemId, 4);
        const auto item = Tables().GetDesignItem(itemId);
        const std::string name = gachaName ? *gachaName : item ? Tables().String(item->_name) : "";
        add(itemId, 1).SetText("NameLabel", Format(Tables().String(kTextBlockTitle), name));
        // The first row can speak for the block, as the rows of one block share a type. Monsters
        // use the item heading.
        add(itemId, 2).SetText(
            "Label", Format(Tables().String(kTextPlain),
                            Tables().String(rows[0]._type == eType::Char ? kTextHeroColumn : kTextItemColumn)));
        for (const Row& row : rows) {
            View line = add(itemId, 3);
            // Only items show a count; heroes and monsters come one at a time.
            line.SetText("NameLabel",
                         row._type == eType::Item
                             ? Format(Tables().String(kTextItemWithCount), Tables().String(row._name), row._count)
                             : Format(Tables().String(kTextPlain), Tables().String(row._name)));
            line.SetText("ProbabilityLabel",
                         row._seed < 1 ? std::string("-")
                                       : Format(Tables().String(kTextChance), Chance(row._seed, row._seedSum)));
            // _jobName holds the text id of the grade, for items and monsters as well as for
            // heroes.
            line.SetText("GradeLabel", Format(Tables().String(kTextPlain), Tables().String(row._jobName)));
        }
    }
    grid.Reposition();
    // After the entries are placed, the list goes back to its start, whatever the earlier content
    // was scrolled to.
    box.Find<ScrollView>("ScrollView").ResetPosition();
}

void Odds::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}
