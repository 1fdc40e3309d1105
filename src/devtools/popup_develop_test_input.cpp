/*
 * Turns one popup into the input form for many test commands. A table keyed by input type holds,
 * for each command, the boxes to show, their placeholders and the function that runs it. InitPopup
 * stores the type and lays the form out from that table; pressing OK looks the type up again and
 * runs its function over a reader of the typed text. Those functions read and check their values
 * before sending anything, then answer whether the form closes. A number that does not parse is
 * thrown as an exception and caught in RunAction, which leaves the form open. InitPopup has to run
 * first, because it also finds the boxes that the reader uses.
 */
#include "devtools/popup_develop_test_input.h"

#include "app/global.h"
#include "app/login/login_manager.h"
#include "app/scene_director.h"
#include "app/scenes/login_scene.h"
#include "battle/flow/requests/www_battle_loader.h"
#include "design/core/items/design_item.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_road.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/table_manager.h"
#include "devtools/developer_endpoints.h"
#include "devtools/login_tools.h"
#include "devtools/popup_develop_battle.h"
#include "features/tutorial/tutorial.h"
#include "platform/widgets/widgets.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDevelopTestInput);

namespace {

using InputType = PopupDevelopTestInput::InputType;

/// The single box; the numbered boxes are 1 to 17.
constexpr int kSingle = 0;
/// The battle test is repeated at most so often.
constexpr int kMostBattleRuns = 100;
/// A developer's own server: plain HTTP on this machine.
constexpr std::string_view kLocalServerAddress = "127.0.0.1:{0}";
constexpr int kLocalServerPort = 8080;

/// A box that holds no integer of the width asked for: nothing is sent, and the form stays open.
struct Unreadable {};

/// What an action does with the form afterwards.
enum class After { Close, StayOpen };

/// The typed values of the form, read as its modes ask.
class Boxes {
public:
    explicit Boxes(const PopupDevelopTestInput& form) : _form(form) {}

    std::string Text(int box) const { return _form.BoxText(box); }
    // Tests only for empty text: a box holding letters counts as filled, and fails later in
    // `Read`.
    bool Filled(std::initializer_list<int> boxes) const {
        return std::ranges::all_of(boxes, [&](int box) { return !Text(box).empty(); });
    }
    // Both ends are included: (1, 4) checks boxes 1, 2, 3 and 4.
    bool FilledRange(int first, int last) const {
        for (int box = first; box <= last; ++box)
            if (Text(box).empty()) return false;
        return true;
    }
    /// Decimal, of the width of `T`; anything else throws `Unreadable`.
    template <class T = int>
    T Read(int box) const {
        return Parse<T>(Text(box));
    }
    /// As `Read`, but an empty box gives `empty`.
    template <class T = int>
    T ReadOr(int box, T empty) const {
        // Only an empty box falls back to the default. Text that is present but is no number still
        // throws.
        return Text(box).empty() ? empty : Read<T>(box);
    }
    /// An added skill typed as "id, level"; none when the box does not hold two parts, which ends the action.
    std::optional<std::pair<int, std::uint8_t>> ReadAttachSkill(int box) const {
        // Empty pieces are dropped before counting, so "12,,3" gives two parts and passes, while
        // "12," gives one and returns nothing.
        const List<std::string> parts = Split(Text(box), ',', EmptyPieces::Drop);
        if (parts.Count() != 2) return std::nullopt;
        // Two parts that are not numbers, or a level outside 0 to 255, throw instead of returning
        // nothing. So "12" ends the action and closes the form, but "12,x" keeps it open.
        return std::pair{Parse<int>(parts[0]), Parse<std::uint8_t>(parts[1])};
    }

private:
    template <class T>
    static T Parse(std::string_view text) {
        // Parsed at 64 bits first and compared with the limits of `T` before the cast, so that
        // "300" for a byte is refused and does not wrap to 44. `T` may be any integer type up to
        // `int64_t`; with `uint64_t` the comparison would turn unsigned and let -1 through.
        const std::optional<std::int64_t> value = TryParseLong(text);
        if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max())
            throw Unreadable{};
        return static_cast<T>(*value);
    }

    // A reference, not a copy: a reader must not outlive its form. RunAction makes one as a
    // temporary for a single action.
    const PopupDevelopTestInput& _form;
};

// The callers still close the form after this, so the toast is what tells the developer that
// nothing was sent.
void Fail() { ToastCenter("Input Failed"); }

/// The five skill levels of a hero or monster, from boxes 5 to 9.
template <class Record>
void ReadSkills(const Boxes& boxes, Record& input) {
    // A template because the request records are separate types that share these field names. Byte
    // width makes a negative level throw here, so no later check for it is needed.
    input._skill1 = boxes.Read<std::uint8_t>(5);
    input._skill2 = boxes.Read<std::uint8_t>(6);
    input._skill3 = boxes.Read<std::uint8_t>(7);
    input._skill4 = boxes.Read<std::uint8_t>(8);
    input._skill5 = boxes.Read<std::uint8_t>(9);
}

/// Design or any positive number, grade, level and enchantment from boxes 1 to 4, and the skills.
template <class Record>
void ReadUnit(const Boxes& boxes, Record& input) {
    // Box 1 is stored in every mode that uses this, including those that add all characters or
    // monsters, and IsUnitValid then requires it to be above zero.
    input._designCharacterId = boxes.Read(1);
    input._grade = boxes.Read(2);
    input._level = boxes.Read(3);
    input._enchant = boxes.Read<std::uint8_t>(4);
    ReadSkills(boxes, input);
}

// Enchantment and skills are left out because they are unsigned bytes and zero is allowed. No
// upper limit is tested either: the ranges in the placeholders, such as "Grade 1~8", are hints for
// the developer.
template <class Record>
bool IsUnitValid(const Record& input) {
    return input._designCharacterId > 0 && input._grade > 0 && input._level > 0;
}

// Needs all 17 boxes. The whole record is read before any of it is checked, so an unreadable box
// anywhere stops the action before a request exists.
After AddCharacter(const Boxes& boxes) {
    if (!boxes.FilledRange(1, 17)) return After::Close;
    TestAddCharacterParamInput input;
    ReadUnit(boxes, input);
    const auto attachSkill = boxes.ReadAttachSkill(17);
    if (!attachSkill) return After::Close;
    std::tie(input._attachSkillId, input._attachSkillLevel) = *attachSkill;
    // Pointers to the six separately named fields let one loop fill them: title 3 reads box 13
    // into `_honorVestiture3`.
    std::uint8_t* const titles[] = {&input._honorVestiture0, &input._honorVestiture1, &input._honorVestiture2,
                                    &input._honorVestiture3, &input._honorVestiture4, &input._honorVestiture5};
    for (int title = 0; title < 6; ++title) *titles[title] = boxes.Read<std::uint8_t>(10 + title);
    input._count = boxes.Read<std::uint8_t>(16);
    // An added skill of 0 passes, a count of 0 does not. A refused record closes the form with no
    // toast.
    if (input._attachSkillId >= 0 && IsUnitValid(input) && input._count != 0) {
        // The cast assigns only the parameter part of the request, so anything a derived request
        // type adds keeps its value.
        SendRequest<WWWTestAddCharacter>([&](auto& in) { static_cast<TestAddCharacterParamInput&>(in) = input; });
    }
    return After::Close;
}

// Boxes 11 to 16 are hidden in this mode and so are not asked for: one honor level in box 10 takes
// the place of the six titles, and there is no count.
After AddAllCharacter(const Boxes& boxes) {
    if (!boxes.FilledRange(1, 10) || !boxes.Filled({17})) return After::Close;
    TestCharParamInput input;
    ReadUnit(boxes, input);
    const auto attachSkill = boxes.ReadAttachSkill(17);
    if (!attachSkill) return After::Close;
    std::tie(input._attachSkillId, input._attachSkillLevel) = *attachSkill;
    input._honor = boxes.Read<std::uint8_t>(10);
    if (IsUnitValid(input) && input._attachSkillId >= 0) {
        SendRequest<WWWTestChar>([&](auto& in) { static_cast<TestCharParamInput&>(in) = input; });
    }
    return After::Close;
}

// The count sits in box 16 as it does for AddCharacter. Boxes 10 to 15 and 17 are not shown here,
// so requiring them would make the action impossible to complete.
After AddMonster(const Boxes& boxes) {
    if (!boxes.FilledRange(1, 9) || !boxes.Filled({16})) return After::Close;
    TestAddMonsterParamInput input;
    ReadUnit(boxes, input);
    input._count = boxes.Read<std::uint8_t>(16);
    if (IsUnitValid(input) && input._count != 0) {
        SendRequest<WWWTestAddMonster>([&](auto& in) { static_cast<TestAddMonsterParamInput&>(in) = input; });
    }
    return After::Close;
}

// Uses only the boxes that ReadUnit reads; there is no count and no added skill.
After AddAllMonster(const Boxes& boxes) {
    if (!boxes.FilledRange(1, 9)) return After::Close;
    TestMonParamInput input;
    ReadUnit(boxes, input);
    if (IsUnitValid(input)) SendRequest<WWWTestMon>([&](auto& in) { static_cast<TestMonParamInput&>(in) = input; });
    return After::Close;
}

After AddItem(const Boxes& boxes) {
    if (!boxes.Filled({1, 2})) return After::Close;
    const int itemId = boxes.Read(1);
    // Read at 64 bits, so a count above 2147483647 is accepted. The item id next to it has the
    // width of an int.
    const auto count = boxes.Read<std::int64_t>(2);
    const int enchant = boxes.Read<std::uint8_t>(3), magic = boxes.Read(4);
    if (itemId >= 1 && count >= 1) {
        SendRequest<WWWTestAddItem>([&](auto& in) {
            in._designItemId = itemId;
            in._count = count;
            in._enchant = enchant;
            in._magic = magic;
        });
    }
    return After::Close;
}

After AddStorage(const Boxes& boxes) {
    // Any case that sends nothing says so, an empty box too.
    if (!boxes.FilledRange(1, 4)) {
        Fail();
        return After::Close;
    }
    const int itemId = boxes.Read(1), count = boxes.Read(2), mailBox = boxes.Read(4);
    // The 16-bit read caps the period at 32767 hours; a larger number throws and keeps the form
    // open. Zero is valid and, by the placeholder, means no limit.
    const int hours = boxes.Read<std::int16_t>(3);
    // Both ids must exist in the local design tables, so a mistyped mail box or item is refused
    // before a request is made.
    if (itemId > 0 && count > 0 && hours >= 0 && Tables().getDesignMailBox(mailBox) && Tables().GetDesignItem(itemId)) {
        SendRequest<WWWTestAddStorage>([&](auto& in) {
            in._itemId = itemId;
            in._itemCount = count;
            in._remainHour = hours;
            in._mailBoxId = mailBox;
        });
    } else {
        Fail();
    }
    return After::Close;
}

/// An area's stability, or a group's: the first box names which.
template <class T>
After SetStability(const Boxes& boxes) {
    if (!boxes.FilledRange(1, 4)) return After::Close;
    const int target = boxes.Read(1), level = boxes.Read(2), point = boxes.Read(3), material = boxes.Read(4);
    // One test for all four values: 3, 2, -1, 0 has the minimum -1 and is refused. Zero passes for
    // each of them.
    if (std::min({target, level, point, material}) < 0) {
        Fail();
        return After::Close;
    }
    SendRequest<T>([&](auto& in) {
        // Decided at compile time by the fields the request has. The branch not taken is never
        // instantiated, so one function serves two request types whose target fields have
        // different names.
        if constexpr (requires { in._groupId; }) {
            in._groupId = target;
        } else {
            in._worldId = target;
        }
        in._stabilityLevel = level;
        in._stabilityPoint = point;
        in._setMaterial = material;
    });
    return After::Close;
}

/// An area and a design to place there, both typed as zero or more.
template <class T>
After PlaceInArea(const Boxes& boxes) {
    if (!boxes.Filled({1, 2})) return After::Close;
    const int worldId = boxes.Read(1), id = boxes.Read(2);
    if (worldId < 0 || id < 0) {
        Fail();
        return After::Close;
    }
    SendRequest<T>([&](auto& in) {
        in._worldId = worldId;
        // A request with no `_dungeonId` takes the other branch and must have `_eventEssenceId`,
        // or the table row that names it will not compile.
        if constexpr (requires { in._dungeonId; }) {
            in._dungeonId = id;
        } else {
            in._eventEssenceId = id;
        }
    });
    return After::Close;
}

/// The stages of a fragment or a book of the library, reset or cleared.
template <class T, bool isClear>
After ResetStages(const Boxes& boxes) {
    if (!boxes.Filled({1, 2})) return After::Close;
    const int id = boxes.Read(1);
    // The 16-bit width decides how bad input ends: 40000 does not fit, throws and leaves the form
    // open, while -1 reads well and is turned down by the next check, which closes it.
    const auto stage = boxes.Read<std::int16_t>(2);
    if (id < 0 || stage < 0) return After::Close;
    SendRequest<T>([&](auto& in) {
        if constexpr (requires { in._libraryID; }) {
            in._libraryID = id;
        } else {
            in._fragmentEventID = id;
        }
        in._stage = stage;
        // Comes from the table row and not from a box: the reset and clear modes send the same
        // request type and differ only in this flag.
        in._isClear = isClear;
    });
    return After::Close;
}

/// One number of zero or more in the single box, sent as the field that `set` fills.
template <class T, auto field>
After SendNumber(const Boxes& boxes) {
    if (!boxes.Filled({kSingle})) return After::Close;
    const int value = boxes.Read(kSingle);
    // `field` is a pointer to a member, so a new command with one number needs only a table row.
    // It may point into a parameter base shared by several requests, as
    // `TestNumberParamInput::_input` does. Negative numbers are dropped without a toast.
    if (value >= 0) SendRequest<T>([&](auto& in) { in.*field = value; });
    return After::Close;
}

// Three modes share this: reset passes false and false, complete passes true and false, and
// complete without reward passes true and true.
template <bool isTestComplete, bool isNoReward>
After ResetMission(const Boxes& boxes) {
    if (!boxes.Filled({kSingle})) return After::Close;
    const int id = boxes.Read(kSingle);
    if (id < 0) return After::Close;
    SendRequest<WWWMissionReset>([&](auto& in) {
        in._missionID = id;
        in._isTestComplete = isTestComplete;
        in._isNoReward = isNoReward;
    });
    return After::Close;
}

template <bool isLocal>
After GuestLogin(const Boxes& boxes) {
    // Works only while the login scene is the current one; anywhere else OK just closes the form.
    if (!boxes.Filled({kSingle}) || !SceneDirector::GetCurScene<LoginScene>()) return After::Close;
    // The id stays text and is not parsed, so it need not be a number. It and, for the local mode,
    // the server address are set before Login is called.
    Global::SetGuestID(boxes.Text(kSingle));
    if constexpr (isLocal) WebConnector::setConnectInfo(false, kLocalServerAddress, kLocalServerPort);
    LoginManager::Instance().Login(LoginType::Guest);
    return After::Close;
}

/// A road of a multi-world group, reset, or cleared up to a stage level.
template <bool isReset>
After MultiWorld(const Boxes& boxes) {
    if (!boxes.FilledRange(1, isReset ? 2 : 3)) return After::Close;
    const int groupId = boxes.Read(1), roadId = boxes.Read(2);
    // A reset shows no third box, so it must not be read; the request carries level 0 instead.
    const int stageLevel = isReset ? 0 : boxes.Read(3);
    // A failed lookup here keeps the form open, unlike the range checks of other actions, and the
    // toast names the part to correct. The checks run from group to road to stage level, so the
    // first wrong one is reported.
    if (!TableManager::Get<DesignMultiWorldGroup>().GetData(groupId)) {
        ToastCenter("group 없음");
        return After::StayOpen;
    }
    if (!TableManager::Get<DesignMultiWorldRoad>().FindRoad(groupId, roadId)) {
        ToastCenter("road 없음");
        return After::StayOpen;
    }
    if (!isReset && !TableManager::Get<DesignMultiWorldStage>().FindStageLevel(roadId, stageLevel)) {
        ToastCenter("stage level 없음");
        return After::StayOpen;
    }
    SendRequest<WWWTestMultiWorld>([&](auto& in) {
        in._groupId = groupId;
        in._roadId = roadId;
        in._stageLevel = stageLevel;
        in._isReset = isReset;
    });
    return After::Close;
}

// RunAction calls the action of a row without testing for null, so a mode that does nothing still
// needs a function.
After Nothing(const Boxes&) { return After::Close; }

/// A box of the form and the placeholder that it shows while it is empty; none for a null one.
struct ShownBox {
    // Must be `kSingle` or 1 to 17: the form uses it as an array index without checking the range.
    int box;
    const char* placeholder = nullptr;
};

/// What a mode shows and does.
struct Mode {
    List<ShownBox> boxes;
    // A plain function pointer, so a lambda in the table can't capture anything; all input has to
    // come through the reader.
    After (*action)(const Boxes&);
};

// Box numbers must agree with ReadUnit and ReadSkills. Box 1 is missing because its placeholder
// differs between modes.
const List<ShownBox> kUnitBoxes = {{2, "Grade 1~8"},    {3, "Level 1~250"},  {4, "Enchant 0~10"}, {5, "Skill Lv 0~4"},
                                   {6, "Skill Lv 0~4"}, {7, "Skill Lv 0~4"}, {8, "Skill Lv 0~4"}, {9, "Skill Lv 0~4"}};

// The first list is taken by value, so appending leaves the shared lists alone. For AddMonster the
// result is box 1, then 2 to 9, then 16.
List<ShownBox> With(List<ShownBox> boxes, const List<ShownBox>& more) {
    boxes.Append(more);
    return boxes;
}

// Built on the first call and then kept for the life of the program, so pointers into it stay
// valid. A new command needs its input type and a row here; a type without a row shows the single
// box, and OK only closes the form.
const OrderedMap<InputType, Mode>& Modes() {
    static const List<ShownBox> kSingleBox = {{kSingle}};
    static const List<ShownBox> kStageBoxes = {{1, "fragment id"}, {2, "stage"}};
    static const List<ShownBox> kLibraryBoxes = {{1, "차원의 서고 id"}, {2, "stage id"}};
    static const List<ShownBox> kStabilityBoxes = {
        {2, "level 1 ~ 5"}, {3, "지역안정도값"}, {4, "억제기에 투입되는 재료id 없으면 0"}};
    static const OrderedMap<InputType, Mode> kModes = {
        {InputType::None, {kSingleBox, &Nothing}},
        {InputType::HonorChange,
         {{{kSingle, "exp 값"}},
          [](const Boxes& boxes) {
              if (!boxes.Filled({kSingle})) return After::Close;
              const int points = boxes.Read(kSingle);
              // The points must also resolve to a row of the honor table, otherwise nothing is
              // sent.
              if (points >= 0 && Tables().GetDesignHonorByPoint(points))
                  SendRequest<WWWTestHonorChange>([&](auto& in) { in._honorPoint = points; });
              return After::Close;
          }}},
        {InputType::TutorialReset,
         {{{kSingle, "tutorial id"}},
          [](const Boxes& boxes) {
              if (!boxes.Filled({kSingle})) return After::Close;
              const int group = boxes.Read(kSingle);
              // Goes through the tutorial code and not through a request made here. The number is
              // cast as typed, with no check that it names a group.
              if (group >= 0) Tutorial::ResetTutorial(static_cast<TutorialGroup>(group));
              return After::Close;
          }}},
        {InputType::MissionReset, {{{kSingle, "mission id"}}, &ResetMission<false, false>}},
        {InputType::MissionComplete, {kSingleBox, &ResetMission<true, false>}},
        {InputType::MissionCompleteNoReward, {kSingleBox, &ResetMission<true, true>}},
        {InputType::WorldClose, {kSingleBox, &SendNumber<WWWTestCloseWorld, &TestCloseWorldParamInput::_worldId>}},
        {InputType::AddItem,
         {{{1, "Design Id"}, {2, "수량"}, {3, "강화 수치 0~10"}, {4, "재련 Id 없으면 0"}}, &AddItem}},
        {InputType::AddCharacter,
         {With(With({{1, "Design Id"}}, kUnitBoxes), {{17, "Skill Id, Skill Lv"},
                                                      {10, "1번작위"},
                                                      {11, "2번작위"},
                                                      {12, "3번작위"},
                                                      {13, "4번작위"},
                                                      {14, "5번작위"},
                                                      {15, "6번작위"},
                                                      {16, "수량"}}),
          &AddCharacter}},
        {InputType::AddAllCharacter,
         {With(With({{1, "숫자 아무거나 입력"}}, kUnitBoxes), {{17, "Skill Id, Skill Lv"}, {10, "작위 레벨 0~20"}}),
          &AddAllCharacter}},
        {InputType::AddMonster, {With(With({{1, "Design Id"}}, kUnitBoxes), {{16, "수량"}}), &AddMonster}},
        {InputType::AddAllMonster, {With({{1, "숫자 아무거나 입력"}}, kUnitBoxes), &AddAllMonster}},
        {InputType::SetUnion,
         {{{1, "industry id"}, {2, "count"}},
          [](const Boxes& boxes) {
              // Both boxes may stay empty: the request then goes out with target 0 and value -1.
              const int target = boxes.ReadOr(1, 0), value = boxes.ReadOr(2, -1);
              SendRequest<WWWTestUnion>([&](auto& in) {
                  in._targetId = target;
                  in._curValue = value;
              });
              return After::Close;
          }}},
        {InputType::UnionReset,
         {kSingleBox,
          [](const Boxes& boxes) {
              // Shares its request type with SetUnion and differs by the reset flag; `_curValue`
              // is not set here. An empty box means target 0.
              const int target = boxes.ReadOr(kSingle, 0);
              SendRequest<WWWTestUnion>([&](auto& in) {
                  in._targetId = target;
                  in._isReset = true;
              });
              return After::Close;
          }}},
        {InputType::GuestLogin, {kSingleBox, &GuestLogin<false>}},
        {InputType::GuestLoginLocal, {kSingleBox, &GuestLogin<true>}},
        {InputType::TestTurn, {kSingleBox, &SendNumber<WWWTestTurn, &TestTurnParamInput::_turn>}},
        {InputType::OpenTile,
         {kSingleBox,
          [](const Boxes& boxes) {
              if (!boxes.Filled({kSingle})) return After::Close;
              const int worldId = boxes.Read(kSingle);
              if (worldId < 0) return After::Close;
              // The request needs a city as well, which is taken from the world's design row so
              // that the developer types one id. An unknown world leaves the form open.
              const auto row = Tables().getOtherWorld(worldId);
              if (!row) return After::StayOpen;
              SendRequest<WWWTestTile>([&](auto& in) {
                  in._worldId = worldId;
                  in._cityId = row->_cityID;
              });
              return After::Close;
          }}},
        {InputType::ScenarioReset, {kSingleBox, &SendNumber<WWWScenarioReset, &ScenarioResetParamInput::_group>}},
        {InputType::AttachSanctum,
         {{{1}, {2}},
          [](const Boxes& boxes) {
              // Neither box is required: the key is sent as typed, even when empty, and an empty
              // world box gives 0.
              const std::string userKey = boxes.Text(1);
              const int worldId = boxes.ReadOr(2, 0);
              SendRequest<WWWTestAttachSanctum>([&](auto& in) {
                  in._userkey = userKey;
                  in._worldId = worldId;
              });
              return After::Close;
          }}},
        {InputType::DimensionSeason,
         {{{1, "시즌:2 강림:12,13"}, {2, "시즌정보 시즌차틈1~10, 강림차틈 1"}, {3, "스테이지"}},
          [](const Boxes& boxes) {
              if (!boxes.FilledRange(1, 3)) return After::Close;
              const int dimension = boxes.Read(1);
              const auto level = boxes.Read<std::uint8_t>(2);
              const auto floor = boxes.Read<std::int16_t>(3);
              // Dimension and level start at 1, but floor 0 is allowed.
              if (dimension >= 1 && level != 0 && floor >= 0) {
                  SendRequest<WWWTestDimensionSeason>([&](auto& in) {
                      in._dimensionId = dimension;
                      in._level = level;
                      in._floor = floor;
                  });
              }
              return After::Close;
          }}},
        {InputType::AddStorage,
         {{{1, "item design id"}, {2, "수량"}, {3, "기간 (0 무제한)"}, {4, "우편함 전송 mailboxId : 11"}},
          &AddStorage}},
        {InputType::Suppressor, {With({{1, "world id"}}, kStabilityBoxes), &SetStability<WWWTestSuppressor>}},
        {InputType::SuppressorGroup,
         {With({{1, "world group id"}}, kStabilityBoxes), &SetStability<WWWTestSuppressorGroup>}},
        {InputType::GuildMedal, {kSingleBox, &SendNumber<WWWTestGuildMedal, &TestGuildMedalParamInput::_medal>}},
        {InputType::AddDungeon, {{{1, "지역 id"}, {2, "던전 id"}}, &PlaceInArea<WWWTestAddDungeon>}},
        {InputType::ResetFragment, {kStageBoxes, &ResetStages<WWWTestResetFragment, false>}},
        {InputType::ClearFragment, {kStageBoxes, &ResetStages<WWWTestResetFragment, true>}},
        {InputType::GuildBossLevel, {kSingleBox, &SendNumber<WWWTestGuildBossLevel, &TestNumberParamInput::_input>}},
        {InputType::TestPvpPoint, {kSingleBox, &SendNumber<WWWTestPvpPoint, &TestNumberParamInput::_input>}},
        {InputType::GuildAgitLevel,
         {kSingleBox, &SendNumber<WWWTestGuildAgitLevel, &TestGuildValueParamInput::_value>}},
        {InputType::GuildAgitPoint,
         {kSingleBox, &SendNumber<WWWTestGuildAgitPoint, &TestGuildValueParamInput::_value>}},
        {InputType::GuildAttendCount,
         {kSingleBox, &SendNumber<WWWTestGuildAttendCount, &TestNumberParamInput::_input>}},
        {InputType::DevelopBattleN,
         {kSingleBox,
          [](const Boxes& boxes) {
              if (!boxes.Filled({kSingle})) return After::Close;
              // Too many runs are cut down, not refused: 500 becomes 100. Zero or less opens
              // nothing.
              const int runs = std::min(boxes.Read(kSingle), kMostBattleRuns);
              if (runs >= 1) {
                  // Holds the number of runs, not a yes or no. It is set before the battle popup
                  // is opened and initialised.
                  BattleTally::Instance()._isBattleN = runs;
                  Popups().Show<PopupDevelopBattle>().InitPopup();
              }
              return After::Close;
          }}},
        {InputType::PopularMonster,
         {{{1, "monster id"},
           {2, "monster id"},
           {3, "monster id"},
           {4, "monster id"},
           {5, "monster id"},
           {6, "monster id"},
           {7, "monster id"},
           {8, "monster id"},
           {9, "monster id"},
           {10, "monster id"}},
          [](const Boxes& boxes) {
              TestPopularMonsterParamInput input;
              int* const ids[] = {&input._id1, &input._id2, &input._id3, &input._id4, &input._id5,
                                  &input._id6, &input._id7, &input._id8, &input._id9, &input._id10};
              // Box 3 goes to `ids[2]`, which is `_id3`. If a box throws halfway, only the local
              // record is partly filled and nothing has been sent.
              for (int box = 1; box <= 10; ++box) *ids[box - 1] = boxes.Read(box);
              // One negative id holds back the whole request; zero is accepted.
              if (std::ranges::none_of(ids, [](const int* id) { return *id < 0; })) {
                  SendRequest<WWWTestPopularMonster>(
                      [&](auto& in) { static_cast<TestPopularMonsterParamInput&>(in) = input; });
              }
              return After::Close;
          }}},
        {InputType::AddEventEssence,
         {{{1, "배치 동료 저장고 1~5"}, {2, "탐색 동료 저장고 11~15"}}, &PlaceInArea<WWWTestAddEventEssence>}},
        {InputType::AddEventEssenceInvite,
         {{{1, "배치 동료 보물고 1001~1005"}, {2, "탐색 동료 보물고 1006~1010"}},
          &PlaceInArea<WWWTestAddEventEssenceInvite>}},
        {InputType::ResetLibrary, {kLibraryBoxes, &ResetStages<WWWTestResetLibrary, false>}},
        {InputType::ClearLibrary, {kLibraryBoxes, &ResetStages<WWWTestResetLibrary, true>}},
        {InputType::ApYesterday,
         {{{1, "item id (ap id)"}, {2, "시간"}},
          [](const Boxes& boxes) {
              if (!boxes.Filled({1, 2})) return After::Close;
              const int itemId = boxes.Read(1);
              const auto hours = boxes.Read<std::int16_t>(2);
              if (itemId >= 0 && hours >= 0) {
                  SendRequest<WWWTestApYesterday>([&](auto& in) {
                      in._itemId = itemId;
                      in._hour = hours;
                  });
              }
              return After::Close;
          }}},
        {InputType::UpdateLastLogoutTime,
         {{{1, "UserId"}, {2, "+- days"}},
          [](const Boxes& boxes) {
              if (!boxes.Filled({1, 2})) return After::Close;
              const int userId = boxes.Read(1), days = boxes.Read(2);
              // Days may be negative to move the time the other way. Zero is refused because it
              // would shift nothing.
              if (userId >= 1 && days != 0) {
                  SendRequest<WWWTestUpdateLastLogoutTime>([&](auto& in) {
                      in._otherUserId = userId;
                      in._distDays = days;
                  });
              }
              return After::Close;
          }}},
        {InputType::ResetMultiWorld, {{{1, "multiWorld group"}, {2, "road id (0이면 그룹 리셋)"}}, &MultiWorld<true>}},
        {InputType::ClearMultiWorld,
         {{{1, "multiWorld group"}, {2, "road id"}, {3, "stage level"}}, &MultiWorld<false>}},
    };
    return kModes;
}

}  // namespace

void PopupDevelopTestInput::InitPopup(InputType inputType) {
    // Kept because OnInput1 and RunAction decide by it long after this call has ended.
    _inputType = inputType;
    _label = &GetNode().Find<Label>("Label");
    _input = &GetNode().Find<Input>("Input");
    _inputSet = &GetNode().Find<Node>("InputSet");
    // The node "Input1" goes to index 0; Box takes the same 1 off when a box is asked for.
    for (int box = 1; box <= kBoxCount; ++box) _inputs[box - 1] = &_inputSet->Find<Input>(Format("Input{0}", box));

    // Every numbered box is switched off first, so that only those the mode lists come on below.
    for (Node* child : _inputSet->Children()) child->SetActive(false);
    _inputSet->SetActive(false);
    _label->GetNode().SetActive(false);

    // The raid commands send from the panel itself; the form has nothing to ask for them.
    const Mode* mode = Modes().Find(inputType);
    // A type without a row falls back to the single box with its placeholder untouched.
    const List<ShownBox> shown = mode ? mode->boxes : List<ShownBox>{{kSingle}};
    for (const ShownBox& entry : shown) {
        if (entry.box == kSingle) {
            if (entry.placeholder) _input->SetPlaceholder(entry.placeholder);
            continue;
        }
        _inputSet->SetActive(true);
        // The single box gives way as soon as one numbered box is listed, so a mode should not mix
        // the two kinds. Repeating this for each entry changes nothing.
        _input->GetNode().SetActive(false);
        Input& box = Box(entry.box);
        box.GetNode().SetActive(true);
        // A null placeholder clears the text of a numbered box, whereas the single box above keeps
        // what it had.
        box.SetPlaceholder(entry.placeholder ? entry.placeholder : "");
    }
    // The set is active only if the loop turned on a numbered box. The grid is arranged after the
    // loop, when the set of visible boxes is final.
    if (_inputSet->IsActive()) _inputSet->Get<Grid>().Reposition();

    if (inputType == InputType::AddItem) {
        _label->GetNode().SetActive(true);
        Input& itemId = Box(1);
        itemId.SetValidation(Input::Validation::Integer);
        // Clearing before adding keeps one handler even if the form is initialised again, but it
        // also drops any other listener on this box.
        itemId.onChange.Clear();
        itemId.onChange.Add(this, [this](Input&) { OnInput1(); });
    }
}

void PopupDevelopTestInput::OnInput1() {
    if (_inputType != InputType::AddItem) return;
    const std::optional<int> id = TryParseInt(Box(1).Text());
    // While the text is no number, or matches no item, the label keeps what it showed before.
    if (!id) return;
    if (const auto item = Tables().GetDesignItem(*id)) _label->SetText(Tables().String(item->_name));
}

void PopupDevelopTestInput::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "OK") return;
    // An action that asks to stay open, or a value that can't be read, leaves the popup and its
    // text in place for another try.
    if (RunAction()) Close();
}

bool PopupDevelopTestInput::RunAction() {
    const Mode* mode = Modes().Find(_inputType);
    // With no row there is nothing to run, and returning true lets OK close the form.
    if (!mode) return true;
    try {
        // Catching here is enough to undo nothing: the actions read all their numbers before they
        // send, so an unreadable box means no request went out. Other exceptions pass through.
        return mode->action(Boxes(*this)) == After::Close;
    } catch (const Unreadable&) {
        return false;
    }
}

std::string PopupDevelopTestInput::BoxText(int box) const { return Box(box).Text(); }

// The single box is number 0 and is not in the array, so it has to be told apart before the
// subtraction, which would give index -1.
Input& PopupDevelopTestInput::Box(int box) const { return box == kSingle ? *_input : *_inputs[box - 1]; }

// Only opens the form in the matching guest mode; the login itself starts when OK is pressed.
void LoginTools::AskForGuestID(bool isLocal) {
    using InputType = PopupDevelopTestInput::InputType;
    Popups().Show<PopupDevelopTestInput>().InitPopup(isLocal ? InputType::GuestLoginLocal : InputType::GuestLogin);
}
