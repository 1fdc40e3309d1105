/*
 * Loads the languages on offer, keeping only service types 1 and 2, and indexes them by id and by
 * language name. The name is derived from the sheet name, so both lookups lead to the same rows.
 */
#include "design/core/language/design_service_language.h"

REGISTER_TABLE(DesignServiceLanguage);

namespace {

constexpr int kOfficialService = 1;
constexpr int kUnofficialService = 2;

std::string LanguageOfSheet(std::string_view sheet) {
    // The longer prefix must go first; otherwise "language_English" would become "_English".
    const std::string language = Replace(Replace(sheet, "language_", ""), "language", "");
    return language.empty() ? "Korean" : language;
}

}  // namespace

std::string DesignServiceLanguageData::strType() const { return LanguageOfSheet(_languageSheet); }

std::string DesignServiceLanguageData::strTypeOfficial() const {
    if (_serviceType == kOfficialService) return strType();
    return LanguageOfSheet(_serviceType == kUnofficialService ? _languageData : "");
}

void DesignServiceLanguage::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.Int("name");
    row._serviceType = node.Int("serviceType");
    row._languageData = node.Text("languageData");
    row._languageURL = node.Text("languageURL");
    row._languageSheet = node.Text("languageSheet");
    row._utc = node.Int("utc");
}

bool DesignServiceLanguage::Keeps(const Data& row) const {
    return row._serviceType == kOfficialService || row._serviceType == kUnofficialService;
}

void DesignServiceLanguage::IndexRow(const Row& row) {
    _dicDatas.Add(row->_id, row);
    // Uses the derived name, not the raw sheet name, so callers look up "English" and not
    // "language_English".
    _bySheet.Set(row->strType(), row);
}
