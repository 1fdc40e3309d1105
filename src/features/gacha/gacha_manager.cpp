/*
 * Answers which step of a series is on sale, what a pull costs now and which combination is
 * running. The step and cost rules are in GachaRules; the functions here feed them the held
 * gachas, the inventory's item counts and the pull counts. The two catalogues differ in where
 * their pull counts come from, so heroes and items share the step-up code through the virtual
 * GetBuyCount. The text functions choose among a group's fields by the service language.
 */
#include "features/gacha/gacha_manager.h"

#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "protocol/gacha/gacha_rules.h"
#include "state/inventory.h"

namespace {

// Both ends of the window count as inside. A start or end that does not parse means not running.
bool IsRunning(const GachaCombine& combine) {
    const DateTime now = Util::GetCurrentTime();
    const auto start = DateTime::TryParse(combine._strStartTime), end = DateTime::TryParse(combine._strEndTime);
    return start && end && *start <= now && now <= *end;
}

}  // namespace

// The rule can ask how many of an item the player holds, so the answer may change with the
// inventory.
void GachaGroup::GetCurrentNeedItem(int& needItemId, int& needItemCount) const {
    const GachaRules::Cost cost =
        GachaRules::CurrentNeedItem(*this, [](int itemId) { return Inventory::Instance().GetItemCount(itemId); });
    needItemId = cost._itemId;
    needItemCount = cost._count;
}

Shared<GachaGroup> GachaCatalogue::GetGachaByStepGroup(int stepGroup) const {
    return GachaRules::CurrentStep(GetGachaList(), stepGroup, [this](int gachaId) { return GetBuyCount(gachaId); });
}

List<Shared<GachaGroup>> GachaCatalogue::GetStepUpGachaList(bool isOnce) const {
    return GachaRules::StepUpList(GetGachaList(), isOnce, [this](int gachaId) { return GetBuyCount(gachaId); });
}

Shared<GetGatchaBuyCountData> GachaManager::GetBuyCount(int gachaId) const {
    return Inventory::Instance().GetGatchaBuyCount(gachaId);
}

Shared<GetGatchaBuyCountData> ItemGachaManager::GetBuyCount(int gachaId) const {
    return Inventory::Instance().GetItemGatchaBuyCount(gachaId);
}

GachaCatalogue& CurrentGachaCatalogue(bool isItemGacha) {
    if (isItemGacha) return ItemGachaManager::Instance();
    return GachaManager::Instance();
}

Shared<GachaCombine> GachaManager::GetGachaCombine(int jobGrade) const {
    Shared<GachaCombine> found;
    // No early return: a later match replaces an earlier one, whereas IsEventGachaCombine stops at
    // its first.
    for (const auto& combine : _gachaCombineList.Values()) {
        if (combine->_grade == jobGrade && IsRunning(*combine)) found = combine;
    }
    return found;
}

bool GachaManager::IsEventGachaCombine(Shared<GachaCombine>* event) const {
    for (const auto& combine : _gachaCombineList.Values()) {
        // An `_event` of 0 marks an ordinary combination. `event` stays untouched when the answer
        // is false.
        if (combine->_event == 0 || !IsRunning(*combine)) continue;
        if (event) *event = combine;
        return true;
    }
    return false;
}

// The result points at one of the arguments, so they must outlive it.
const std::string* InServiceLanguage(const std::string& korean, const std::string& japanese, const std::string& english,
                                     const std::string& chinese, const std::string& chineseSimple) {
    const auto row = TableManager::Get<DesignServiceLanguage>().Get(Option::GetLanguage());
    const std::string language = row ? row->strTypeOfficial() : "";
    if (language == "Korean") return &korean;
    if (language == "Japanese") return &japanese;
    if (language == "English") return &english;
    if (language == "Chinese") return &chinese;
    if (language == "Chinese_Simple") return &chineseSimple;
    return nullptr;
}

std::string WithLineBreaks(std::string_view text) { return Replace(text, "\\n", "\n"); }

// The reference is to a field of the group and lasts no longer than the group does.
const std::string& GachaName(const GachaGroup& group) {
    const std::string* name =
        InServiceLanguage(group._name, group._nameJpn, group._nameEng, group._nameChn, group._nameChnSimple);
    return name ? *name : group._name;
}

const std::string& GachaDescription(const GachaGroup& group) {
    const std::string* text =
        InServiceLanguage(group._longDescription, group._longDescriptionJpn, group._longDescriptionEng,
                          group._longDescriptionChn, group._longDescriptionChnSimple);
    return text ? *text : group._longDescription;
}
