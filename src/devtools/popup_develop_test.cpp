#include "devtools/popup_develop_test.h"

#include "devtools/developer_endpoints.h"
#include "features/tutorial/tutorial.h"
#include "net/web/endpoint.h"
#include "platform/services/host.h"
#include "platform/widgets/widgets.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDevelopTest);

namespace {

using InputType = int;

/// The commands that ask for values first, with the mode of the developer input form that asks for them.
const OrderedMap<std::string, InputType> kFormModes = {
    {"DevelopBattleN", 32},
    {"DevelopTutorialResetTarget", 2},
    {"TestChar", 9},
    {"TestMon", 11},
    {"TestCloseWorld", 4},
    {"HonorChange", 1},
    {"MissionResetTarget", 3},
    {"AddItem", 5},
    {"AddCharacter", 6},
    {"AddMonster", 10},
    {"UpdateLastLogoutTime", 52},
    {"UnionTest", 7},
    {"UnionTestReset", 8},
    {"TestTurn", 14},
    {"TestOpenTile", 15},
    {"ScenarioReset", 16},
    {"AttachSanctum", 17},
    {"MissionComplete", 18},
    {"MissionCompleteNoReward", 29},
    {"DimensionSeason", 19},
    {"AddStorage", 20},
    {"TestSuppressor", 21},
    {"TestSuppressorGroup", 22},
    {"TestGuildMedal", 23},
    {"AddDungeon", 24},
    {"ResetFragment", 25},
    {"ClearFragment", 26},
    {"GuildBossLevel", 27},
    {"GuildAttendCount", 39},
    {"TestPvpPoint", 28},
    {"TestGuildAgitLevel", 30},
    {"TestGuildAgitPoint", 31},
    {"PopularMonster", 33},
    {"AddEventEssence", 34},
    {"AddEventEssenceInvite", 35},
    {"ResetLibrary", 36},
    {"ClearLibrary", 37},
    {"ApYesterday", 38},
    {"ResetMultiWorld", 53},
    {"ClearMultiWorld", 54},
};

/// The commands that send their request at once.
const OrderedMap<std::string, void (*)()> kDirect = {
    {"DevelopTutorialReset", [] { Tutorial::ResetTutorial(TutorialGroup::Max); }},
    {"Gold&Cash", [] { SendRequest<WWWTestGoldCash>(); }},
    {"ClearBattleTime", [] { SendRequest<WWWTestClearBattleTime>(); }},
    {"ResetCollection", [] { SendRequest<WWWTestResetCollection>(); }},
};

/// Direct commands whose requests this client does not send yet.
const List<std::string> kDirectNotYet = {
    "TestItem",
    "TestWorld",
    "MissionReset",
    "ResetCube",
    "ResetItem",
    "ResetChar",
    "ResetCharBook",
    "ResetMon",
    "Intimacy",
    "TestSuppressorAll",
    "TestSuppressorReset",
    "ResetFriendBattleTime",
    "GuildBossRage",
    "GuildBossTime",

    "GuildAgitActive",
    "ResetCorridor",
    "InvenMax",
    "RaidSpawn10",
    "RaidHp10",
    "RaidEndTime2m",
    "RaidPoint200_1",
    "RaidPoint200_2",
    "RaidPoint200_3",
    "RaidAp_1",
    "RaidAp_2",
    "RaidAp_3",
    "RaidUserSpawnTime_1",
    "RaidUserSpawnTime_2",
    "RaidUserSpawnTime_3",
    "AddFriend20",
    "DevelopBattle",
};

}  // namespace

bool PopupDevelopTest::MatchesFilter(std::string_view name, std::string_view text) {
    return text.empty() || Contains(ToLower(name), ToLower(text));
}

void PopupDevelopTest::InitPopup() {
    const bool isDevelopment = Host::Instance().Facts().isDevelopment;
    // The frame's own furniture stays; outside a developer run every command is hidden with its parents.
    for (Node* child : GetNode().Children()) {
        const std::string& name = child->Name();
        if (name == "Close" || name == "Frame" || name == "Title") continue;
        child->SetActive(isDevelopment && name != "DevelopBattle2" && name != "DevelopBattle3");
    }
    _inputFilter = &GetNode().Find<Input>("Filter/Input");
    _inputFilter->GetNode().SetActive(true);
    _inputFilter->onChange.Clear();
    _inputFilter->onChange.Add(this, [this](Input&) { OnInputFilter(); });
    _formGrid = &GetNode().Find<Node>("ScrollView/Gird");
    _grid = &_formGrid->Get<Grid>();
}

void PopupDevelopTest::OnInputFilter() {
    const std::string text = _inputFilter->Text();
    for (Node* command : _formGrid->Children()) command->SetActive(MatchesFilter(command->Name(), text));
    _grid->Reposition();
}

void PopupDevelopTest::Message(Button& button) {
    const std::string& name = button.Name();
    if (kFormModes.Contains(name)) {
        // The developer input form asks for the command's values in its mode before it sends.
        NotBuilt();
    } else if (const auto* send = kDirect.Find(name)) {
        (*send)();
    } else if (kDirectNotYet.Contains(name)) {
        NotBuilt();
    }
    Close();
}
