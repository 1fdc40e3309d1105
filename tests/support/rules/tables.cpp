/*
 * Puts whole tables or single values into the shared table registry and sets the clock. LoadTable
 * forgets a table before it loads the new rows, while the setters write one entry in place and
 * keep the others.
 */
#include "support/rules/tables.h"

#include "design/core/config/design_game_config.h"
#include "design/core/language/design_language.h"
#include "design/source/table_documents.h"
#include "design/table_loader.h"
#include "platform/runtime/clock.h"

void LoadTable(std::string_view className, std::string_view rows) {
    if (!TableCatalog::FindSlot(className)) throw Error(Format("There is no table class {0}", className));
    Tables().ForgetTable(className);
    Tables().LoadTextAssetData(Format("<Root>{0}</Root>", rows), className);
}

void SetGameConfig(std::string_view key, std::string_view value) {
    const DesignGameConfigData row{std::string(key), std::string(value)};
    TableOf<DesignGameConfig>()._dicDesignGameConfig.Set(key, MakeShared<DesignGameConfigData>(row));
}

void SetText(int id, std::string_view text) {
    for (const std::string language : {"Korean", "English"}) {
        const DesignLanguageBaseData row{language, id, std::string(text)};
        // GetOrAdd makes the language's dictionary where the registry has none yet.
        TableOf<DesignLanguage>()._dicDesignLanguage.GetOrAdd(language).Set(id,
                                                                            MakeShared<DesignLanguageBaseData>(row));
    }
}

void LoadSampleTables() {
    // Built at the first call and kept, so later calls reload from the same documents.
    static const List<TableDocument> kSample = BuildTableDocuments(SourcePath("content"));
    TableManager::ClearData();
    AddTableAssets(kSample);
    TableLoader::LoadAll();
}

// The clock is set nine hours behind server time: 09:00 there is 00:00 here.
void SetServerTime(DateTime time) { ProvideService<Clock, ManualClock>(time.AddHours(-9)); }
