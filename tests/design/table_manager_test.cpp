/*
 * Loads design tables from XML written in the tests and checks what is read back from them.
 * Documents pass through AddTableAssets into a TableLoader, which is stepped until it reports
 * success or a cause, while LoadTable fills a single table directly. Both fill one shared
 * registry, read through Tables() and TableOf, so a second full load needs TableManager::ClearData
 * first. The later tests build documents from a content folder, check references between tables
 * and compare the row scanner with the full parser.
 */
#include "design/table_manager.h"

#include <gtest/gtest.h>

#include "design/core/config/design_game_config.h"
#include "design/core/config/design_xml_version.h"
#include "design/core/language/design_service_language.h"
#include "design/source/table_check.h"
#include "design/table_loader.h"
#include "foundation/option.h"
#include "platform/runtime/files.h"
#include "platform/runtime/xml_rows.h"
#include "support/rules/tables.h"

namespace {

constexpr std::string_view kLeastConfig = R"(
    <Row configName="albumLimitDay" configValue="2030-01-01 00:00"/>
    <Row configName="CHAR_HP_BALANCE" configValue="1,1,1,1,1"/>
    <Row configName="MON_HP_BALANCE" configValue="1,1,1,1,1,2"/>)";

// The rows come without a root, which is added here. With the default folder the class name
// DesignShop gives the asset path XMLConvert/Templet_DesignShop.
TableDocument Packaged(const std::string& className, std::string_view rows, std::string_view folder = "XMLConvert/") {
    return {Format("{0}Templet_{1}", folder, className), className, Format("<Root>{0}</Root>", rows)};
}

/// Runs the main load and says how it ended.
std::string RunTableLoad(const List<TableDocument>& documents) {
    AddTableAssets(documents);
    std::string outcome;
    // Both endings append to one string, so a load that reported twice, or failed after it had
    // finished, would leave joined text and break the comparison.
    TableLoader loader({{}, [&] { outcome += "loaded"; }, [&](const std::string& cause) { outcome += cause; }});
    while (loader.Step()) {
    }
    return outcome;
}

}  // namespace

TEST(TableLoader, MergesOnlyTheLanguagesThatAreNeeded) {
    const List<TableDocument> documents{
        Packaged("DesignLanguage_English",
                 "<language_English id='1' value='one'/><language_English id='2' value='two'/>"),
        Packaged("DesignLanguage_Chinese_Simple", "<language_Chinese_Simple id='1' value='一'/>"),
        Packaged("DesignLanguage", "<language id='1' value='하나'/>"), Packaged("DesignGameConfig", kLeastConfig),
        Packaged("DesignGameConfig", "<Row/><Row/>", "XMLCommonConvert/")};
    // Unknown reads the Korean base, where id 2 has no text. Chinese_Simple has id 1 itself and
    // falls back to English for id 2. Japanese has no table here and reads empty for both ids, not
    // the Korean or English wording.
    const std::pair<std::string, std::string> cases[] = {
        {"Unknown", "하나|"}, {"English", "one|two"}, {"Chinese_Simple", "一|two"}, {"Japanese", "|"}};
    for (const auto& [language, texts] : cases) {
        // Without this the second pass would meet the tables of the first and fail.
        TableManager::ClearData();
        Option::SetLanguage(language);
        ASSERT_EQ(RunTableLoad(documents), "loaded");
        EXPECT_EQ(Tables().String(1) + "|" + Tables().String(2), texts);
        EXPECT_EQ(Tables().StringKorean(1), "하나");
    }
    // Two tables are no more than the built-in stage loads, so the load runs again and meets its tables twice.
    EXPECT_EQ(RunTableLoad({}), "DesignGameConfig: the table is loaded already");
}

// The Korean table holds id 1 twice. Indexing it reports the repeat once, and merging English and
// Chinese_Simple goes over all texts again, which makes three equal lines. The first wording, a,
// is kept.
TEST(TableLoader, EachMergedLanguageIndexesEveryTextAgain) {
    Option::SetLanguage("Chinese_Simple");
    const CapturedLog log;
    ASSERT_EQ(RunTableLoad({Packaged("DesignLanguage", "<language id='1' value='a'/><language id='1' value='b'/>"),
                            Packaged("DesignLanguage_Chinese_Simple", "<language_Chinese_Simple id='2' value='c'/>"),
                            Packaged("DesignLanguage_English", "<language_English id='3' value='d'/>"),
                            Packaged("DesignGameConfig", kLeastConfig)}),
              "loaded");
    EXPECT_EQ(log.lines.Where([](const std::string& line) { return line.starts_with("Exist Language"); }),
              (List<std::string>(3, "Exist Language Korean ID 1")));
    EXPECT_EQ(Tables().StringKorean(1), "a");
}

// A value that does not parse stops the load with the parser's own text, to which the load adds nothing; the log
// shows how far the load came, and no line of its own for the failure.
TEST(TableLoader, AParseErrorStopsTheLoadWithTheParsersOwnText) {
    std::string parserText;
    try {
        ParseInt("x");
    } catch (const ParseError& error) {
        parserText = error.what();
    }
    // Had ParseInt not thrown, the text would be empty, and an empty outcome would pass for the
    // right one.
    ASSERT_FALSE(parserText.empty());
    const CapturedLog log;
    const std::string outcome = RunTableLoad(
        {Packaged("DesignGameConfig", kLeastConfig), Packaged("DesignXmlVersion", "<Row value='1'/><Row value='x'/>")});
    EXPECT_EQ(outcome, parserText);
    EXPECT_FALSE(Tables()._isLoaded);
    EXPECT_EQ(log.lines.Where([](const std::string& line) { return line.starts_with("LoadTable()"); }),
              (List<std::string>{"LoadTable() - 0 list start", "LoadTable() - 0 list end", "LoadTable() - 1 end"}));
}

TEST(TableLoader, LoadsWithoutTheGameConfigurationAndReadsItAsMissing) {
    EXPECT_EQ(RunTableLoad({}), "loaded");
    EXPECT_TRUE(Tables()._isLoaded);
    EXPECT_EQ(Tables().GameConfig("GUILD_MAXMEMBER"), "0");
}

// The value x cannot be parsed, so it tells whether the document was read. With these seven tables
// registered the load still goes ahead and fails on DesignXmlVersion, which is one of them.
TEST(TableLoader, EndsAtOnceOnARegistryThatHoldsMoreThanTheBuiltInTables) {
    for (const char* className : {"DesignShop", "DesignShopReward", "DesignShopEventList", "DesignGeneralStore",
                                  "DesignItem", "DesignHonor", "DesignXmlVersion"})
        LoadTable(className, "");
    EXPECT_TRUE(RunTableLoad({Packaged("DesignXmlVersion", "<Row value='x'/>")}).starts_with("DesignXmlVersion"));

    // With one table more the load reports success at once; the unparsable row would have stopped
    // it had it been read.
    LoadTable("DesignServiceLanguage", "");
    EXPECT_EQ(RunTableLoad({Packaged("DesignXmlVersion", "<Row value='x'/>")}), "loaded");
    EXPECT_TRUE(Tables()._isLoaded);
}

// Row 2 names no language sheet and is not found by its id. Row 1 is found by its sheet name
// without the language_ prefix, and the handle keeps that row alive after ClearData.
TEST(TableManager, RowsOutliveTheRegistry) {
    LoadTable("DesignServiceLanguage",
              "<Row id='1' serviceType='2' languageSheet='language_Thai' languageData='language_English'/><Row id='2' "
              "serviceType='3'/>");
    EXPECT_FALSE(TableOf<DesignServiceLanguage>().Get(2));
    const auto thai = TableOf<DesignServiceLanguage>().Get("Thai");
    TableManager::ClearData();
    EXPECT_FALSE(TableOf<DesignServiceLanguage>().Get(1));
    EXPECT_EQ(thai->strTypeOfficial(), "English");
}

TEST(GameConfig, ConvertsOnEachRead) {
    // The same key is rewritten for each case, so a conversion kept from an earlier read would
    // show. Halves go to the even neighbour: 7.5 gives 8 and 6.5 gives 6. Blank text gives 0
    // silently, while abc gives 0 and a log line.
    const std::pair<std::string, int> cases[] = {{"7.5", 8}, {"6.5", 6}, {" 1,200 ", 1200},
                                                 {"3-", -3}, {"  ", 0},  {"abc", 0}};
    const CapturedLog log;
    for (const auto& [text, value] : cases) {
        SetGameConfig("KEY", text);
        EXPECT_EQ(Tables().GameConfigInt("KEY"), value) << text;
    }
    EXPECT_EQ(Tables().GameConfig("ABSENT"), "0");
    EXPECT_EQ(log.lines, (List<std::string>{"no Numberic KEY - System.Int32", "No Data - GetGameConfig - ABSENT"}));
}

TEST(GameConfig, ParsesItsListsOnce) {
    LoadTable("DesignGameConfig", std::string(kLeastConfig) + R"(
        <Row configName="GUILD_VOTEDAY" configValue="3,5,7"/><Row configName="GUILD_VOTERATE" configValue="10,20,30"/>
        <Row configName="powerStoneNeedItem" configValue="21,22,23,24"/>
        <Row configName="powerStoneNeedValue" configValue="1,2,3,4"/>)");
    const DesignGameConfig& config = TableOf<DesignGameConfig>();
    EXPECT_EQ(config.lstGuildVote()[0]._rate, 30);
    EXPECT_EQ(config.minGuildVote(), 3);
    // Items and amounts pair by position under keys that start at 1: the third item, 23, needs the
    // third amount, 3. The fourth pair gets no key of its own.
    EXPECT_EQ(config._powerStoneNeedItem.Keys(), (List<int>{1, 2, 3}));
    EXPECT_EQ(config._powerStoneNeedItem.At(3).At(23), 3);
    EXPECT_TRUE(config._powerStoneNeedItemFix.empty());
}

TEST(GameConfig, ReadsTheFourSkillTicketListsOnceBeforeItTestsThem) {
    const CapturedLog log;
    // Battle and monster have no rows, so reading them logs a line each. Search has a row with an
    // empty value, which is noticed after the reads, so its line comes last.
    LoadTable("DesignGameConfig", std::string(kLeastConfig) + R"(
        <Row configName="skillTicket_search" configValue=""/><Row configName="skillTicket_place" configValue="7"/>)");
    const auto tickets =
        log.lines.Where([](const std::string& line) { return line.find("skillTicket") != std::string::npos; });
    EXPECT_EQ(tickets, (List<std::string>{"No Data - GetGameConfig - skillTicket_battle",
                                          "No Data - GetGameConfig - skillTicket_monster",
                                          "No Data - parsingGameConfig_SkillTicketList - skillTicket_search"}));
    EXPECT_TRUE(TableOf<DesignGameConfig>()._skillTicket_Place.empty());
}

TEST(UserCode, GivesBackTheUserId) {
    const DateTime created(2024, 1, 31, 0, 0, 0, 7);
    // The ids lie at the edges of base 36: 35 is the last with one digit, 36 the first with two,
    // and 60,466,175 is 36^5 - 1, the last with five.
    for (const int id : {0, 35, 36, 1'234'567, 60'466'175})
        EXPECT_EQ(Tables().GetUserIDFromUserCode(ToLower(Tables().GetUserCode(id, created))), id);
    // The times are 7 and 70 milliseconds into the same second and give one code, so a code does
    // not identify its creation time.
    EXPECT_EQ(Tables().GetUserCode(1, created), Tables().GetUserCode(1, created.AddMilliseconds(63)));
    EXPECT_EQ(Tables().GetUserIDFromUserCode("1234567"), 0);
}

// No language table is handed in, so name 5 is missing. Rank 1 is found in DesignRankingMode, rank
// 2 is not, and the row without the column is passed over. Checking goes on after a problem and
// reports in document order.
TEST(TableCheck, FindsBrokenReferencesAndUnknownTables) {
    const List<std::string> problems = CheckTableDocuments(
        {Packaged("DesignGameConfig", kLeastConfig), Packaged("DesignRankingMode", "<Row rank='1' rankName='5'/>"),
         Packaged("DesignRankingMatching", "<Row rankId='1'/><Row rankId='2'/><Row/>"), Packaged("DesignTypo", "")});
    EXPECT_EQ(problems,
              (List<std::string>{"DesignRankingMode: column \"rankName\" names 5, which DesignLanguage lacks",
                                 "DesignRankingMatching: column \"rankId\" names 2, which DesignRankingMode.rank lacks",
                                 "DesignTypo: there is no such table class"}));
}

TEST(TableDocuments, KeepLineBreaksAndRefuseARepeatedTextId) {
    const TemporaryFolder content;
    WriteFile(content.Path() + "/texts/a.xml", "<Texts common='true'><Text id='1'>\"a\" &amp;\nb</Text></Texts>");
    AddTableAssets(BuildTableDocuments(content.Path()));
    Tables().LoadCommonData();
    EXPECT_EQ(Tables().CommonString(1), "\"a\" &\nb");

    // Twice in one kind is refused, whichever file comes first.
    for (const char* kind : {"common='true'", ""}) {
        // Both files are overwritten for the second kind, so nothing of the first is left to cause
        // the clash.
        WriteFile(content.Path() + "/texts/0.xml", Format("<Texts {0}><Text id='2'>one</Text></Texts>", kind));
        WriteFile(content.Path() + "/texts/b.xml", Format("<Texts {0}><Text id='2'>two</Text></Texts>", kind));
        EXPECT_THROW(BuildTableDocuments(content.Path()), ParseError) << kind;
    }
}

// An id of each kind keeps both wordings, whichever file comes first: the main one after the login, the common one
// before it.
TEST(TableDocuments, KeepAMainAndACommonTextOfOneIdApart) {
    const TemporaryFolder content;
    WriteFile(content.Path() + "/tables/DesignGameConfig.xml", Format("<Root>{0}</Root>", kLeastConfig));
    WriteFile(content.Path() + "/texts/0.xml",
              "<Texts><Text id='1'>heroes full</Text><Text id='3'>main</Text></Texts>");
    WriteFile(content.Path() + "/texts/a.xml",
              "<Texts common='true'><Text id='1'>notice</Text><Text id='2'>Cancel</Text>"
              "<Text id='4'>minutes</Text></Texts>");
    WriteFile(content.Path() + "/texts/b.xml", "<Texts><Text id='4'>monsters full</Text></Texts>");
    const List<TableDocument> documents = BuildTableDocuments(content.Path());
    // Ids 1 and 4 exist in both kinds, with the main file sorting first for 1 and last for 4. Id 2
    // is only common, and the main lookup falls back to it. Id 3 is only main, and the common
    // lookup gives an empty text.
    const struct {
        int id;
        const char *main, *common;
    } cases[] = {
        {1, "heroes full", "notice"}, {2, "Cancel", "Cancel"}, {3, "main", ""}, {4, "monsters full", "minutes"}};
    for (const std::string language : {"Unknown", "English"}) {
        TableManager::ClearData();
        Option::SetLanguage(language);
        AddTableAssets(documents);
        TableLoader::LoadAll();
        for (const auto& [id, main, common] : cases) {
            EXPECT_EQ(Tables().String(id), main) << language << " " << id;
            EXPECT_EQ(Tables().CommonString(id), common) << language << " " << id;
        }
    }
}

TEST(SampleTables, LoadAndNameOnlyRowsThatExist) {
    EXPECT_EQ(Join(CheckTableDocuments(BuildTableDocuments(SourcePath("content"))), "\n"), "");
}

TEST(SampleTables, AreReadInOnePassToTheRowsThatTheFullParserReads) {
    for (const TableDocument& document : BuildTableDocuments(SourcePath("content"))) {
        XmlRowScanner rows(document.xml);
        const XmlDocument tree(document.xml, document.className);
        ASSERT_EQ(rows.RootName(), tree.Root().Name()) << document.className;
        XmlElement element = tree.Root().FirstChild();
        for (; rows.Next(); element = element.NextSibling()) {
            ASSERT_TRUE(element) << document.className;
            const List<XmlAttribute> attributes = element.Attributes();
            ASSERT_TRUE(std::ranges::equal(
                rows.Row().Attributes(), attributes,
                [](const auto& one, const auto& other) { return one.name == other.name && one.value == other.value; }))
                << document.className << " " << element.Place();
        }
        // The loop compares no more rows than the scanner delivers, so without this check a
        // scanner that stopped early would pass.
        EXPECT_TRUE(rows.ReachedTheEnd() && !element) << document.className;
    }
}

TEST(TableManager, ATableThatTheScannerLeavesHalfwayIsReadWholeOnceAndFailsAsTheParserSays) {
    // The nested element in the second row is where the scan gives up. The table is then read anew
    // from its start, and no row of the first attempt may be left over to appear twice.
    LoadTable("DesignXmlVersion", "<Row value='1'/><Row value='2'><Note/></Row><Row value='3'/>");
    EXPECT_EQ(TableOf<DesignXmlVersion>()._rows.Map([](const auto& row) { return row->_version; }),
              (List<int>{1, 2, 3}));

    // A bad value before a break in the text: the break is what is reported, in the parser's words with its place.
    try {
        LoadTable("DesignXmlVersion", "<Row value='x'/>\n<Row value='2'");
        FAIL();
    } catch (const Error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("DesignXmlVersion:2:")) << error.what();
    }
}
