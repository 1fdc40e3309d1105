/*
 * Runs a developer command chosen by the name of the pressed button, so the node names in the
 * layout are the keys that the tables here must match. `Message` tries three tables in turn:
 * commands that open an input form, commands that act at once, and raid commands whose last
 * character is a sub-group. Whatever it finds, the popup then closes. `InitPopup` has to run
 * before the filter is used, because it looks up the grid that `OnInputFilter` works on and
 * attaches that handler.
 */
#include "devtools/popup_develop_test.h"

#include "devtools/developer_endpoints.h"
#include "devtools/popup_develop_battle.h"
#include "devtools/popup_develop_test_input.h"
#include "features/raid/raid_manager.h"
#include "features/tutorial/tutorial.h"
#include "net/web/endpoint.h"
#include "platform/services/host.h"
#include "platform/widgets/widgets.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDevelopTest);

namespace {

using InputType = PopupDevelopTestInput::InputType;

/// The commands that ask for values first, with the mode of the developer input form that asks for them.
const OrderedMap<std::string, InputType> kFormModes = {
    {"DevelopBattleN", InputType::DevelopBattleN},
    {"DevelopTutorialResetTarget", InputType::TutorialReset},
    {"TestChar", InputType::AddAllCharacter},
    {"TestMon", InputType::AddAllMonster},
    {"TestCloseWorld", InputType::WorldClose},
    {"HonorChange", InputType::HonorChange},
    {"MissionResetTarget", InputType::MissionReset},
    {"AddItem", InputType::AddItem},
    {"AddCharacter", InputType::AddCharacter},
    {"AddMonster", InputType::AddMonster},
    {"UpdateLastLogoutTime", InputType::UpdateLastLogoutTime},
    {"UnionTest", InputType::SetUnion},
    {"UnionTestReset", InputType::UnionReset},
    {"TestTurn", InputType::TestTurn},
    {"TestOpenTile", InputType::OpenTile},
    {"ScenarioReset", InputType::ScenarioReset},
    {"AttachSanctum", InputType::AttachSanctum},
    {"MissionComplete", InputType::MissionComplete},
    {"MissionCompleteNoReward", InputType::MissionCompleteNoReward},
    {"DimensionSeason", InputType::DimensionSeason},
    {"AddStorage", InputType::AddStorage},
    {"TestSuppressor", InputType::Suppressor},
    {"TestSuppressorGroup", InputType::SuppressorGroup},
    {"TestGuildMedal", InputType::GuildMedal},
    {"AddDungeon", InputType::AddDungeon},
    {"ResetFragment", InputType::ResetFragment},
    {"ClearFragment", InputType::ClearFragment},
    {"GuildBossLevel", InputType::GuildBossLevel},
    {"GuildAttendCount", InputType::GuildAttendCount},
    {"TestPvpPoint", InputType::TestPvpPoint},
    {"TestGuildAgitLevel", InputType::GuildAgitLevel},
    {"TestGuildAgitPoint", InputType::GuildAgitPoint},
    {"PopularMonster", InputType::PopularMonster},
    {"AddEventEssence", InputType::AddEventEssence},
    {"AddEventEssenceInvite", InputType::AddEventEssenceInvite},
    {"ResetLibrary", InputType::ResetLibrary},
    {"ClearLibrary", InputType::ClearLibrary},
    {"ApYesterday", InputType::ApYesterday},
    {"ResetMultiWorld", InputType::ResetMultiWorld},
    {"ClearMultiWorld", InputType::ClearMultiWorld},
};

/// The commands that act at once.
const OrderedMap<std::string, void (*)()> kDirect = {
    {"DevelopBattle", [] { Popups().Show<PopupDevelopBattle>().InitPopup(); }},
    {"DevelopTutorialReset", [] { Tutorial::ResetTutorial(TutorialGroup::Max); }},
    {"TestItem", [] { SendRequest<WWWTestItem>(); }},
    {"TestWorld", [] { SendRequest<WWWTestWorld>(); }},
    {"Gold&Cash", [] { SendRequest<WWWTestGoldCash>(); }},
    {"MissionReset",
     [] {
         SendRequest<WWWMissionReset>([](auto& input) {
             input._isTestComplete = false;
             input._missionID = -1;
         });
     }},
    {"ResetCube", [] { SendRequest<WWWTestResetDimensionCube>(); }},
    {"ResetItem", [] { SendRequest<WWWTestResetItem>(); }},
    {"ResetChar", [] { SendRequest<WWWTestResetChar>(); }},
    {"ResetCharBook", [] { SendRequest<WWWTestResetCharBook>(); }},
    {"ResetMon", [] { SendRequest<WWWTestResetMon>(); }},
    {"Intimacy", [] { SendRequest<WWWTestIntimacy>(); }},
    {"ClearBattleTime", [] { SendRequest<WWWTestClearBattleTime>(); }},
    {"TestSuppressorAll", [] { SendRequest<WWWTestSuppressorAll>(); }},
    {"TestSuppressorReset", [] { SendRequest<WWWTestSuppressorReset>(); }},
    {"ResetFriendBattleTime", [] { SendRequest<WWWTestResetFriendBattleTime>(); }},
    {"GuildBossRage", [] { SendRequest<WWWTestGuildBossRage>(); }},
    {"GuildBossTime", [] { SendRequest<WWWTestGuildBossTime>(); }},
    {"ResetCollection", [] { SendRequest<WWWTestResetCollection>(); }},
    {"GuildAgitActive", [] { SendRequest<WWWTestGuildAgitActive>(); }},
    {"ResetCorridor", [] { SendRequest<WWWTestResetCube>(); }},
    {"InvenMax", [] { SendRequest<WWWTestInvenMax>(); }},
    {"RaidSpawn10", [] { SendRequest<WWWTestRaidSpawn>(); }},
    {"RaidHp10", [] { SendRequest<WWWTestRaidHp>(); }},
    {"RaidEndTime2m", [] { SendRequest<WWWTestRaidEndTime>(); }},
    {"AddFriend20", [] { SendRequest<WWWTestAddFriend20>(); }},
};

/// Sends a raid test for the current raid, to the sub-group that ends the command's name.
template <class T>
void SendForCurrentRaid(int subGroup) {
    // The raid group is fixed; only the sub-group comes from the button.
    constexpr int kRaidGroup = 1;
    const auto schedule = RaidManager::Instance().GetCurRaidSchedule(0);
    // With no current raid, or one with an idx below 1, nothing is sent, and the press ends like
    // any other by closing the popup.
    if (!schedule || schedule->_idx < 1) return;
    // The lambda holds `schedule` and `subGroup` by reference, so it may run only while this
    // function is running.
    SendRequest<T>([&](auto& input) {
        input._raidScheduleIdx = schedule->_idx;
        input._raidGroupId = kRaidGroup;
        input._raidSubGroupId = subGroup;
        input._guildId = GameData::Instance()._guildId;
    });
}

/// The raid commands that name a sub-group, by the name's stem.
const OrderedMap<std::string, void (*)(int subGroup)> kRaidSubGroups = {
    {"RaidPoint200_", &SendForCurrentRaid<WWWTestRaidPoint>},
    {"RaidAp_", &SendForCurrentRaid<WWWTestRaidApReset>},
    {"RaidUserSpawnTime_", &SendForCurrentRaid<WWWTestRaidUserRemainSpawnClear>},
};

/// Runs a raid command of a sub-group from 1 to 3; false for any other name.
bool RunRaidCommand(std::string_view name) {
    // Taking the last character of an empty name is undefined, so an empty name is refused first.
    if (name.empty()) return false;
    // Subtracting '0' turns a digit into its value, and any character other than '1' to '3' falls
    // outside the range. "RaidAp_2" gives sub-group 2 and the stem "RaidAp_"; "RaidAp_12" also
    // gives 2, but no table entry matches "RaidAp_1".
    const int subGroup = name.back() - '0';
    if (subGroup < 1 || subGroup > 3) return false;
    const auto* send = kRaidSubGroups.Find(std::string(name.substr(0, name.size() - 1)));
    if (!send) return false;
    (*send)(subGroup);
    return true;
}

}  // namespace

// Both strings are lowered, so case does not matter, and the text may stand anywhere in the name:
// "reset" finds both "ResetCube" and "MissionReset". An empty text matches every name, so clearing
// the box brings all commands back.
bool PopupDevelopTest::MatchesFilter(std::string_view name, std::string_view text) {
    return text.empty() || Contains(ToLower(name), ToLower(text));
}

void PopupDevelopTest::InitPopup() {
    const bool isDevelopment = Host::Instance().Facts().isDevelopment;
    // Outside a developer run everything but the close button is hidden, the frame too.
    for (Node* child : GetNode().Children()) {
        const std::string& name = child->Name();
        if (name == "Close") continue;
        // The two battle entries named here stay hidden in a developer run as well.
        child->SetActive(isDevelopment && name != "DevelopBattle2" && name != "DevelopBattle3");
    }
    _inputFilter = &GetNode().Find<Input>("Filter/Input");
    _inputFilter->GetNode().SetActive(true);
    // Cleared before the handler is added, so running the set-up again does not leave two handlers
    // on the box.
    _inputFilter->onChange.Clear();
    _inputFilter->onChange.Add(this, [this](Input&) { OnInputFilter(); });
    // The same node serves twice: its children are the commands to filter, and its Grid lays them
    // out.
    _formGrid = &GetNode().Find<Node>("ScrollView/Gird");
    _grid = &_formGrid->Get<Grid>();
}

void PopupDevelopTest::OnInputFilter() {
    const std::string text = _inputFilter->Text();
    // Each child is switched on or off anew, so a command hidden by an earlier text returns once
    // the text matches it. The test reads node names, not captions.
    for (Node* command : _formGrid->Children()) command->SetActive(MatchesFilter(command->Name(), text));
    // Laid out only after all the children are switched, so that the grid works on the final set.
    _grid->Reposition();
}

void PopupDevelopTest::Message(Button& button) {
    const std::string& name = button.Name();
    if (const InputType* mode = kFormModes.Find(name)) {
        Popups().Show<PopupDevelopTestInput>().InitPopup(*mode);
    } else if (const auto* run = kDirect.Find(name)) {
        (*run)();
    } else {
        // The result is dropped, since a name that no table knows, such as "Close", only has to
        // close the popup, which happens below in any case.
        RunRaidCommand(name);
    }
    Close();
}
