#include "design/source/table_documents.h"

#include "design/table_loader.h"
#include "foundation/util_xml.h"
#include "platform/packages/asset.h"
#include "platform/runtime/files.h"
#include "platform/runtime/random.h"

namespace {

using TextsById = OrderedMap<int, std::string>;

/// The sample has English wording only. It is filed under every language that does not fall back to English, so that
/// a player with any locale has something to read.
constexpr std::array<std::string_view, 4> kLanguageSuffixes{"", "_English", "_Chinese", "_Japanese"};

// Recorded battles depend on these three.
constexpr std::uint64_t kFightSeed = 20'240'229;
constexpr int kFightSeedRows = 3000;
constexpr int kFightRollRange = 10'000;
constexpr int kFightSeedColumns = 10;

std::string AssetPathOf(const std::string& className) {
    if (className.starts_with("DesignCommon")) return "Common/XML/c" + className.substr(std::size("Design"));
    // Other tables read the configuration and the texts while they are indexed, so those go in the first package.
    const bool loadsFirst = className == "DesignGameConfig" || className.starts_with("DesignLanguage");
    return Format("{0}{1}{2}", loadsFirst ? TableLoader::kFirstFolder : TableLoader::kSecondFolder,
                  TableLoader::kAssetPrefix, className);
}

std::string InRoot(const std::string& rows) { return "<Root>\n" + rows + "</Root>\n"; }

struct ContentTexts {
    TextsById main;
    TextsById common;
};

ContentTexts ReadTexts(const std::string& folder) {
    ContentTexts texts;
    // An id may be defined once among the main texts and once among the common ones, each with its own wording.
    OrderedMap<int, std::string> mainPlaces, commonPlaces;
    for (const std::string& path : ListFiles(folder, ".xml")) {
        const XmlDocument document(ReadFile(path), path);
        const bool isCommon = document.Root().Bool("common");
        OrderedMap<int, std::string>& places = isCommon ? commonPlaces : mainPlaces;
        for (const XmlElement& text : document.Root().Children()) {
            const int id = ParseInt(text.Required("id"));
            if (!places.TryAdd(id, path)) text.Fail(Format("text {0} is also defined in {1}", id, places.At(id)));
            // Screens after the login read common ids through the main table too, unless it has a text of its own.
            if (isCommon) {
                texts.common.Add(id, std::string(text.Text()));
                texts.main.TryAdd(id, std::string(text.Text()));
            } else {
                texts.main.Set(id, std::string(text.Text()));
            }
        }
    }
    return texts;
}

std::string LanguageXml(const TextsById& texts, std::string_view suffix) {
    std::string rows;
    for (const auto& [id, text] : texts) {
        UtilXml::RowWriter row(Format("language{0}", suffix));
        row.SetAttr_I("id", id);
        row.SetAttr_S("value", text);
        rows += row.ToXml();
    }
    return InRoot(rows);
}

std::string FightSeedXml() {
    Random random(kFightSeed);
    std::string rows;
    for (int id = 0; id < kFightSeedRows; ++id) {
        UtilXml::RowWriter row("row");
        row.SetAttr_I("id", id);
        for (int column = 1; column <= kFightSeedColumns; ++column)
            row.SetAttr_I("character" + std::to_string(column), random.Next(kFightRollRange));
        rows += row.ToXml();
    }
    return InRoot(rows);
}

}  // namespace

List<TableDocument> BuildTableDocuments(const std::string& contentFolder) {
    OrderedMap<std::string, TableDocument> documents;
    const auto add = [&](const std::string& className, std::string xml) {
        if (!documents.TryAdd(className, {AssetPathOf(className), className, std::move(xml)}))
            throw Error(Format("{0} has more than one document", className));
    };

    for (const std::string& path : ListFiles(contentFolder + "/tables", ".xml")) add(StemOf(path), ReadFile(path));
    const ContentTexts texts = ReadTexts(contentFolder + "/texts");
    for (const std::string_view suffix : kLanguageSuffixes) {
        add(Format("DesignLanguage{0}", suffix), LanguageXml(texts.main, suffix));
        add(Format("DesignCommonLanguage{0}", suffix), LanguageXml(texts.common, suffix));
    }
    add("DesignFightRandomSeed", FightSeedXml());

    List<TableDocument> sorted = documents.Values();
    sorted.SortBy([](const TableDocument& document) { return document.assetPath; });
    return sorted;
}

void AddTableAssets(const List<TableDocument>& documents) {
    for (const TableDocument& document : documents)
        AssetSource::Instance().Add(document.assetPath, DecodeAsset(document.xml, document.assetPath + ".xml"));
}
