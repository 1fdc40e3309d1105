/*
 * Turns the weights of a hero gacha into percentages, and its bonus lists into item cards. Sum
 * gathers the ordinary and the last-place rows into one Weights, with a total for each kind.
 * InitPopup divides each weight by the total of its own kind, through ChanceText, for the job
 * grades and then for the heroes. The bonus popup is independent of this: Rewards pairs two
 * comma-separated lists, and InitPopup makes a card of each item.
 */
#include "features/gacha/popup_gacha_chances.h"

#include <cstdio>

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/table_manager.h"
#include "features/gacha/gacha_manager.h"
#include "foundation/util.h"
#include "model/item.h"
#include "platform/widgets/layout.h"
#include "protocol/gacha/gacha_records.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupShopGatchaProbability);
REGISTER_POPUP(PopupRewardInfo);

namespace {

constexpr int kTextTitle = 60903;
constexpr int kTextGradeChance = 60938;
constexpr int kTextHeroName = 60909;
constexpr int kTextHeroGrade = 60910;
constexpr int kTextOrdinaryChance = 60911;
constexpr int kTextLastChance = 60912;

/// The job grades that have a line of their own.
constexpr std::array<std::string_view, 4> kGradeNames{"Novice", "Expert", "Elite", "Master"};

// A row counts only if its hero, job and job grade are all found. Skipped rows stay out of the
// totals as well, so the percentages refer to the rows that count.
void AddRows(const List<GachaData>& rows, bool isLast, PopupShopGatchaProbability::Weights& weights) {
    for (const GachaData& row : rows) {
        if (row._characterSeed < 1) continue;
        const auto hero = Tables().GetDesignCharacter(row._characterId);
        const auto job = hero ? Tables().GetDesignCharacterJob(hero->_job) : nullptr;
        const auto grade = job ? Tables().GetDesignCharacterJobGrade(job->_jobGrade) : nullptr;
        if (!grade) continue;
        // Both lists write to the same entry. A hero in only one of them keeps a weight of 0 for
        // the other, which ChanceText shows as "-".
        auto& entry = weights._heroes[row._characterId];
        entry._id = row._characterId;
        entry._name = hero->_name;
        entry._jobName = grade->_name;
        (isLast ? entry._lastSeed : entry._seed) += row._characterSeed;
        (isLast ? weights._lastTotal : weights._total) += row._characterSeed;
        (isLast ? weights._lastByJobGrade : weights._byJobGrade).GetOrAdd(grade->_jobGrade) += row._characterSeed;
    }
}

/// Three decimals at most, without trailing zeros.
std::string Decimals(double value) {
    // The three decimals guarantee a point, so stripping zeros stops there: 12.500 becomes 12.5,
    // and 100.000 becomes 100. and then 100, not 1.
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.3f", value);
    std::string text = buffer.data();
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

PopupShopGatchaProbability::Weights PopupShopGatchaProbability::Sum(const GachaGroup& data) {
    Weights weights;
    AddRows(data._gachaDataList, false, weights);
    AddRows(data._lastGachaDataList, true, weights);
    return weights;
}

// Cutting happens at thousandths of a percent: 2 of 3 gives 66666.67, cut to 66666, so 66.666. The
// total must be above 0, which ChanceText checks first.
double PopupShopGatchaProbability::Percentage(std::int64_t weight, std::int64_t total) {
    return std::trunc(static_cast<double>(weight) / static_cast<double>(total) * 100000.0) / 1000.0;
}

std::string PopupShopGatchaProbability::ChanceText(int format, std::int64_t weight, std::int64_t total) {
    // A chance too small for three decimals still appears as 0 rather than "-": 1 of 200000 is
    // 0.0005 percent.
    if (weight < 1 || total < 1) return "-";
    return Format(Tables().String(format), Decimals(Percentage(weight, total)));
}

void PopupShopGatchaProbability::InitPopup(const GachaGroup& data) {
    SetText("ProductName", Format(Tables().String(kTextTitle), WithLineBreaks(GachaName(data))));
    const Weights weights = Sum(data);
    // Job grades count from 1 and the names from 0, so grade 3 reads "Elite". A grade above 4 has
    // no line but is part of the total, so the lines may add up to less than 100.
    for (int jobGrade = 1; jobGrade <= static_cast<int>(kGradeNames.size()); ++jobGrade) {
        const std::string_view grade = kGradeNames[jobGrade - 1];
        SetText(Format("RankProbability/NormalSlot/{0}Normal", grade),
                ChanceText(kTextGradeChance, weights._byJobGrade.Get(jobGrade), weights._total));
        SetText(Format("RankProbability/LastSlot/{0}Last", grade),
                ChanceText(kTextGradeChance, weights._lastByJobGrade.Get(jobGrade), weights._lastTotal));
    }
    Node& prototype = Find("CharacterProbability/ScrollView/Grid/CharacterProbabilitySet");
    prototype.SetActive(false);
    Grid& grid = Find<Grid>("CharacterProbability/ScrollView/Grid");
    // Rows of an earlier filling go, but the hidden prototype must stay because the new rows are
    // copied from it.
    for (Node* child : grid.GetNode().Children()) {
        if (child != &prototype) child->Destroy();
    }
    for (const auto& [id, hero] : weights._heroes) {
        Node& row = Instantiate(prototype, &grid.GetNode());
        // The prototype was hidden above, so its copy has to be switched on.
        row.SetActive(true);
        row.SetName(Format("{0}", id));
        View view(row);
        view.SetText("NameLabel", Format(Tables().String(kTextHeroName), Tables().String(hero._name)));
        view.SetText("RankLabel", Format(Tables().String(kTextHeroGrade), Tables().String(hero._jobName)));
        view.SetText("NormalSlotLabel", ChanceText(kTextOrdinaryChance, hero._seed, weights._total));
        view.SetText("LastSlotLabel", ChanceText(kTextLastChance, hero._lastSeed, weights._lastTotal));
    }
    grid.Reposition();
    Find<ScrollView>("CharacterProbability/ScrollView").ResetPosition();
}

void PopupShopGatchaProbability::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}

// The bonus of a pull.

List<Shared<Item>> PopupRewardInfo::Rewards(const GachaGroup& gachaGroup) {
    List<Shared<Item>> items;
    // The lists pair up by position: ids "11, 12" with counts "5, 1" give five of item 11 and one
    // of item 12. Spaces around a number are trimmed.
    if (gachaGroup._itemIds.empty() || gachaGroup._itemCounts.empty()) return items;
    const List<std::string> ids = Split(gachaGroup._itemIds, ','), counts = Split(gachaGroup._itemCounts, ',');
    // With unequal lengths no pairing can be relied on, so nothing is given out.
    if (ids.Count() != counts.Count()) return items;
    for (int i = 0; i < ids.Count(); ++i) {
        const auto id = TryParseInt(Trim(ids[i]));
        const auto count = TryParseLong(Trim(counts[i]));
        // A pair that does not parse, or whose item has no design, is left out alone; the others
        // stay.
        if (!id || !count || !Tables().GetDesignItem(*id)) continue;
        items.Add(DisplayItem(*id, *count));
    }
    return items;
}

void PopupRewardInfo::InitPopup(const GachaGroup& gachaGroup) {
    Grid& grid = Find<Grid>("ItmePosition");
    // Cards of an earlier filling would otherwise stand beside the new ones.
    grid.GetNode().DestroyChildren();
    for (const auto& item : Rewards(gachaGroup)) AddCard<ItemCard>(grid.GetNode()).setCard(item, CardType::Item_Normal);
    grid.Reposition();
}

void PopupRewardInfo::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close" || name == "Yes") Close();
}
