/*
 * Gives several popups a record whose player or guild name carries colour marks, then reads the
 * laid-out text of their labels to see that a colour was really applied. The first test goes
 * through the popups' own InitPopup and UpdateList calls, so the name travels from record to label
 * as it does on screen. The second skips the popups and writes the marked text straight into
 * labels of instantiated assets. Both rest on the same marked name and the same check of text
 * runs.
 */
#include "features/essence/popup_supplier_occupy.h"
#include "features/guild/popup_guild_facility_support_ranking.h"
#include "features/ranking/popup_level_ranking.h"
#include "features/town/popup_report.h"
#include "protocol/guild/guild_hall_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "support/game/screens.h"
#include "support/game/world_fixture.h"
#include "ui/popup/popup_manager.h"

namespace {

using PlayerNames = ScreenTest;

constexpr const char* kMarked = "[FF0000]Mira[-]";

/// Whether the label draws the colour that its text asks for.
bool DrawsColour(const Label& label) {
    // The colour is looked for in the laid-out runs, not in the text: a label that printed the
    // brackets as plain characters would still hold the same text but have no coloured run.
    return label.Lines()->Runs().Any([](const TextRun& run) { return run.marks.color.has_value(); });
}

// A name on these screens is drawn like any other text of theirs, colour marks and all.
TEST_F(PlayerNames, RankingsAndHoldersDrawTheMarksOfANameAndItsGuild) {
    // The ranking row further down carries this same id, 7, while the essence's holder and the
    // guild helper are user 900.
    GameData::Instance()._userId = 7;

    // The name is written through this reference before InitPopup is given what GetEssence(3)
    // finds.
    Essence& held = WorldFixture::AddEssence(3);
    held._essenceId = 6;
    held._owner._userId = 900;
    held._owner._userName = kMarked;
    auto& occupy = Popups().Show<PopupSupplierOccupy>(PopupAnimation::None);
    occupy.InitPopup(Inventory::Instance().GetEssence(3), nullptr, nullptr);
    EXPECT_TRUE(DrawsColour(occupy.Find<Label>("Holder")));

    IncomeTopRankData first;
    first._rankData._rank = 1;
    first._rankData._userName = kMarked;
    first._leaderInfo._characterId = 1;
    auto& podium = Popups().Show<PopupReportCongratulation>(PopupAnimation::None);
    podium.InitPopup(IncomeRankReportData{}, {first});
    EXPECT_TRUE(DrawsColour(podium.Find<Label>("Rank/1/Label/name")));

    GetHonorRankingPramOutPutData own;
    own._rank = 4;
    own._userId = 7;
    own._userName = kMarked;
    own._guildName = kMarked;
    RankingMarks::Instance().MarkFetched();
    auto& ranking = Popups().Show<PopupLevelRanking>(PopupAnimation::None, false);
    ranking.InitPopup();
    // The rows are handed over directly, so the labels fill without a server's reply.
    ranking.UpdateList({own});
    EXPECT_TRUE(DrawsColour(ranking.Find<Label>("MyRecord/Name")));
    EXPECT_TRUE(DrawsColour(ranking.Find<Label>("MyRecord/Guild")));

    GetAgitFacilityBuildSupportRankingPramOutPutData helper;
    helper._rank = 1;
    helper._userId = 900;
    helper._userName = kMarked;
    auto& helpers = Popups().Show<PopupGuildFacilitySupportRanking>(PopupAnimation::None, false);
    helpers.InitPopup();
    helpers.UpdateList({helper});
    // The helper's row is a node named after its user id, hence 900 in the path.
    EXPECT_TRUE(DrawsColour(helpers.Find<Label>("ScrollView/Grid/900/Name")));
}

// The labels that hold names, a town's name, an adviser's warning or an item's name read marks as every label does.
TEST_F(PlayerNames, TheLabelsOfNamesReadMarks) {
    // The first pair spells out its type so that the shorter ones after it can be deduced from it.
    for (const auto& [asset, paths] : {std::pair{"Sanctum/Place", List<std::string>{"Name"}},
                                       {"Sanctum/InviteSlot", {"Item/Inviter"}},
                                       {"Town/Prefab_TownScene", {"UI/TownTopInfo/TownName/Label", "UI/Warning/Msg"}},
                                       {"Items/Details", {"TopLabel/Name"}}}) {
        Node& root = Instantiate(asset, nullptr);
        for (const std::string& path : paths) {
            Label& label = root.Find<Label>(path);
            label.SetText(kMarked);
            EXPECT_TRUE(DrawsColour(label)) << asset << " " << path;
        }
        root.DestroyNow();
    }
}

}  // namespace
