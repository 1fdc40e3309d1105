/*
 * Owns the design tables and answers for texts and configuration values. A table is made in its
 * catalogue slot when first asked for, but it counts as loaded only after `LoadTextAssetData` has
 * read and indexed a document for it. Text lookups depend on the language suffix, which also
 * decides which language assets the main load passes over.
 */
#include "design/table_manager.h"

#include "design/core/config/design_game_config.h"
#include "design/core/language/design_language.h"
#include "foundation/option.h"
#include "platform/packages/asset.h"
#include "platform/runtime/xml.h"

namespace {

constexpr std::string_view kLanguageTable = "DesignLanguage";

/// A parse error goes on as it was raised; another names the table.
template <class Action>
void InTable(std::string_view className, Action action) {
    // Adds to the row named by the table: a fault in the third row reads "DesignItem: row 3: ...".
    try {
        action();
    } catch (const ParseError&) {
        throw;
    } catch (const Error& error) {
        throw Error(Format("{0}: {1}", className, error.what()));
    }
}

// The fallback picks a whole table: "_French" reads the English one, but a text missing in Chinese
// is not sought in English.
const DesignCommonLanguageBase& CommonTexts(std::string_view language) {
    if (language.empty()) return TableOf<DesignCommonLanguage>();
    if (language == "_Chinese") return TableOf<DesignCommonLanguage_Chinese>();
    if (language == "_Japanese") return TableOf<DesignCommonLanguage_Japanese>();
    return TableOf<DesignCommonLanguage_English>();
}

std::string TextOf(const Shared<DesignLanguageBaseData>& row, int index) {
    if (row) return row->_string;
    // An index of 0 or less means no text and is not reported as missing.
    if (index > 0) MissingTextListener::Notify(index);
    return "";
}

}  // namespace

TableBase& TableInSlot(std::size_t slot) {
    auto& tables = Tables()._tables;
    // Makes room for the whole catalogue at once. The new table is not entered in `_data`, so
    // `HasTable` stays false for it.
    if (slot >= tables.size()) tables.resize(TableCatalog::Classes().size());
    if (!tables[slot]) tables[slot] = TableCatalog::Classes()[static_cast<int>(slot)].create();
    return *tables[slot];
}

std::string TableManager::String(int index) {
    const std::string language = Replace(Instance()._language, "_", "");
    if (language.empty()) return StringKorean(index);
    const DesignLanguage& texts = Get<DesignLanguage>();
    const DesignLanguage::Row& row = texts.GetData(language, index);
    // An empty text also falls back to English. The listener hears of the id only if the English
    // row is missing too.
    return row && !row->_string.empty() ? row->_string : TextOf(texts.GetData("English", index), index);
}

std::string TableManager::StringKorean(int index) {
    return TextOf(Get<DesignLanguage>().GetData("Korean", index), index);
}

std::string TableManager::CommonString(int index) {
    return TextOf(CommonTexts(Instance()._language).GetData(index), index);
}

std::string TableManager::GameConfig(std::string_view key) { return Get<DesignGameConfig>().GetGameConfig(key); }

template <class T>
T TableManager::GameConfig(std::string_view key) {
    return Get<DesignGameConfig>().GetGameConfig(key, T{});
}

// The template's body is in this source file, so a type used elsewhere needs its line here to
// link.
template int TableManager::GameConfig<int>(std::string_view);
template double TableManager::GameConfig<double>(std::string_view);
template std::string TableManager::GameConfig<std::string>(std::string_view);

int TableManager::GameConfigInt(std::string_view key) { return GameConfig<int>(key); }

void TableManager::SetLanguage() {
    const std::string language = Option::GetLanguage();
    _language = language == "Korean" || language == "Unknown" ? "" : "_" + language;
}

bool TableManager::IsLanguageCheck(std::string_view name) const {
    if (!Contains(name, "Language") || Contains(name, "ServiceLanguage")) return false;
    const std::string table = Replace(name, "Templet_", "");
    // Loaded whatever the language, since `StringKorean` reads it.
    if (table == kLanguageTable) return false;
    const bool fallsBackToEnglish = !List<std::string>{"", "_Chinese", "_English", "_Japanese"}.Contains(_language);
    if (fallsBackToEnglish && table == "DesignLanguage_English") return false;
    // Without an underscore the suffix is "". Under "_Chinese", "DesignLanguage_English" gives
    // "_English" and is passed over.
    return table.substr(std::min(table.find('_'), table.size())) != _language;
}

void TableManager::LoadCommonData() {
    if (!_data.empty()) return;
    SetLanguage();
    for (const Shared<TextAsset>& document : FindAssets<TextAsset>("Common/XML/")) {
        const std::string& name = document->Name();
        // "commonGameConfig" becomes "DesignCommonGameConfig".
        LoadTextAssetData(document->Text(), "Design" + ToUpper(Substring(name, 0, 1)) + Substring(name, 1));
    }
}

void TableManager::LoadTextAssetData(std::string xml, std::string_view className) {
    const bool isLanguage = className.starts_with(kLanguageTable) && className != "DesignLanguageBase";
    const std::string_view tableName = isLanguage ? kLanguageTable : className;
    const std::optional<std::size_t> slot = TableCatalog::FindSlot(tableName);
    if (!slot) return;
    InTable(className, [&] {
        if (HasTable(tableName) && !isLanguage) throw Error("the table is loaded already");
        TableBase& table = TableInSlot(*slot);
        // The first document clears rows left from before, as after `ForgetTable`; later language
        // documents add to the table.
        table.LoadXml(std::move(xml), std::string(className), !HasTable(tableName));
        table.CalcData();
        // Comes last, so that a first document that fails leaves the table unrecorded.
        _data.Set(tableName, &table);
    });
}

void TableManager::CalcGlobalData() {
    for (const auto& entry : _data) InTable(entry.key, [&] { entry.value->GlobalCalcData(); });
}
