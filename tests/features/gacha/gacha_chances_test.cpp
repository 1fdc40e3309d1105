/*
 * Checks the figures on the gacha chances popup: how weights become percentages, how the rows of a
 * gacha add up by hero and by job grade, and how bonus items are read from two comma-separated
 * lists.
 */
#include "features/gacha/popup_gacha_chances.h"
#include "model/item.h"
#include "protocol/gacha/gacha_records.h"
#include "support/rules/tables.h"

namespace {

using Chances = PopupShopGatchaProbability;

GachaData Row(int characterId, int seed) {
    GachaData row;
    row._characterId = characterId;
    row._characterSeed = seed;
    return row;
}

TEST(GachaChances, ArePercentagesCutToThreeDecimals) {
    struct Case {
        std::int64_t weight, total;
        double percent;
    };
    // Cut, not rounded: 2/3 gives 66.666. The weights in the billions do not fit into 32 bits.
    for (const Case& c : {Case{1, 3, 33.333}, Case{2, 3, 66.666}, Case{1, 1, 100}, Case{1, 7, 14.285},
                          Case{3'000'000'000, 9'000'000'000, 33.333}}) {
        EXPECT_DOUBLE_EQ(Chances::Percentage(c.weight, c.total), c.percent) << c.weight << "/" << c.total;
    }
    // A zero in either of the last two arguments gives a dash, so nothing is divided by zero.
    EXPECT_EQ(Chances::ChanceText(0, 0, 10), "-");
    EXPECT_EQ(Chances::ChanceText(0, 1, 0), "-");
}

TEST(GachaChances, SumByHeroAndJobGradeLeavingOutWhatCannotBeDrawn) {
    LoadSampleTables();
    GachaGroup gacha;
    // Heroes 1 and 2 are of job grade 1, hero 4 of grade 2.
    gacha._gachaDataList = {Row(1, 5), Row(1, 5), Row(4, 20), Row(2, 0), Row(999, 50)};
    gacha._lastGachaDataList = {Row(4, 3)};
    // Hero 1 has two rows, 5 + 5 = 10, and hero 4 adds 20, which makes 30. Hero 2 has no weight
    // and 999 is not in the tables, so its 50 must not enlarge the total.
    const auto weights = Chances::Sum(gacha);
    ASSERT_EQ(weights._heroes.size(), 2u);
    EXPECT_EQ(weights._heroes.at(1)._seed, 10);
    EXPECT_EQ(weights._heroes.at(1)._lastSeed, 0);
    EXPECT_EQ(weights._heroes.at(4)._lastSeed, 3);
    EXPECT_EQ(weights._total, 30);
    EXPECT_EQ(weights._lastTotal, 3);
    EXPECT_EQ(weights._byJobGrade.Get(1), 10);
    EXPECT_EQ(weights._byJobGrade.Get(2), 20);
    EXPECT_EQ(weights._lastByJobGrade.Get(1), 0);
}

TEST(GachaChances, BonusItemsPairIdsWithCounts) {
    LoadSampleTables();
    GachaGroup gacha;
    const auto counts = [&](std::string ids, std::string amounts) {
        gacha._itemIds = std::move(ids);
        gacha._itemCounts = std::move(amounts);
        List<std::int64_t> shown;
        for (const auto& item : PopupRewardInfo::Rewards(gacha)) shown.Add(item->_count);
        return shown;
    };
    EXPECT_EQ(counts("1,2", "5,10"), (List<std::int64_t>{5, 10}));
    EXPECT_EQ(counts("1,2", "5"), List<std::int64_t>{});
    // The unknown id takes its count of 6 with it, so the later pairs stay aligned.
    EXPECT_EQ(counts("1,99999,2", "5,6,7"), (List<std::int64_t>{5, 7}));
    EXPECT_EQ(counts("", ""), List<std::int64_t>{});
}

}  // namespace
