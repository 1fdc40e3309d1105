// Replays the battles in recorded/ and compares a hash of every tick. After a change of the rules that the server has
// made too, run with THORNMARCH_RECORD_BATTLES=1 to write the hashes anew.

#include <filesystem>
#include <set>

#include "battle/engine/functions/base_fight_function.h"
#include "design/core/battle/design_fight_function.h"
#include "support/rules/battle_digest.h"
#include "support/rules/skirmish.h"
#include "support/rules/tables.h"

namespace {

// Divides a recording into its set-up above and the hashes below.
constexpr std::string_view kTicksHeading = "ticks\n";

/// FNV-1a over whole numbers.
struct TickHash {
    // Takes all eight bytes, lowest first, so 1 goes in as a one and seven zeros. The product
    // wraps at 32 bits.
    void Add(std::int64_t number) {
        for (int byte = 0; byte < 8; ++byte)
            value = (value ^ static_cast<std::uint8_t>(number >> 8 * byte)) * 16777619u;
    }

    void Add(const BattleObject& fighter) {
        for (const std::int64_t number : std::initializer_list<std::int64_t>{
                 fighter._isPlayer1, fighter._slot, fighter._curHp, fighter._maxHp, fighter._changeHpAmount,
                 fighter._changeHpAmountOver, fighter._changeHpAmountNotOver, fighter._refCount}) {
            Add(number);
        }
        // Fractions are scaled to whole billionths: 1010.5 becomes 1010500000000. A difference far
        // below the ninth place does not show.
        for (const Decimal number : {fighter._pos.x, fighter._moveSpeed, fighter.AttackDelay()})
            Add(ToInt64(number * 1'000'000'000));
        for (const int function : fighter._actionBuffList) Add(function);
    }

    void Add(const BattleActionFormat& record) {
        // Packs both types into one number, which keeps them apart as long as the second is below
        // 256.
        Add(record._type1 * 256 + record._type2);
        for (const auto number : {record._value1, record._value2, record._value3, record._value4, record._value5})
            Add(number);
        Add(*record._actionObject);
        for (const auto& target : record._objectList) Add(*target);
    }

    std::uint32_t value = 2166136261u;
};

// Plays the battle to its end and gives one hash for each tick, made of the records added in that
// tick and then the state of both sides. The battle itself is played out afterwards, so its
// records can still be read.
List<std::string> HashEveryTick(Battle& battle) {
    List<std::string> hashes;
    // The index of the next record lives across ticks, so each record is hashed once, in the tick
    // that added it.
    for (int seen = 0; !battle._isEnd;) {
        battle.Play();
        // A fresh hash for each tick, so that a mismatch points to the tick where it shows.
        TickHash hash;
        while (seen < battle._listData.Count()) hash.Add(*battle._listData[seen++]);
        for (const auto& side : {battle._player1, battle._player2}) {
            hash.Add(side->_win);
            for (const auto& fighter : side->_battleObjectList) hash.Add(*fighter);
        }
        // Padded to eight digits, so the recorded columns line up.
        hashes.Add((std::ostringstream() << std::hex << std::setw(8) << std::setfill('0') << hash.value).str());
    }
    return hashes;
}

List<std::string> WordsOf(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

// Reads names followed by whole numbers: a word that is no number becomes the current name, and
// the numbers after it are added under that name. So "units1 101 102 seed 5" gives two units and
// one seed. Type, seed and version must be there.
Skirmish ParseSetUp(const std::string& text) {
    OrderedMap<std::string, List<int>> values;
    std::string name;
    for (const std::string& word : WordsOf(text)) {
        TryParseInt(word) ? values.GetOrAdd(name).Add(ParseInt(word)) : void(name = word);
    }
    return {{values.Get("units1"), values.Get("skills1")},
            {values.Get("units2"), values.Get("skills2")},
            static_cast<BattleType>(values.At("type")[0]),
            values.At("seed")[0],
            values.At("version")[0]};
}

void CheckRecording(const std::string& path, std::set<int>& firedKinds) {
    const std::string text = ReadFile(path);
    // The heading stays with the set-up, so writing a recording anew puts it back. To ParseSetUp
    // it is a name without numbers and adds nothing.
    const std::string setUp = text.substr(0, text.find(kTicksHeading) + kTicksHeading.size());
    const auto battle = ParseSetUp(setUp).Begin();
    const List<std::string> hashes = HashEveryTick(*battle);
    // Runs after the battle has been played, as its records are only there then. A fifth value of
    // 0 means that no fight function is behind the record.
    for (const auto& record : battle->_listData) {
        if (record->_value5 != 0) firedKinds.insert(Tables().GetDesignFightFunction(ToInt32(record->_value5))->_type);
    }

    // In this mode the hashes are written, ten to a line, and nothing is compared.
    if (std::getenv("THORNMARCH_RECORD_BATTLES")) {
        std::string lines;
        for (int tick = 0; tick < hashes.Count(); ++tick)
            lines += hashes[tick] + (tick % 10 == 9 || tick + 1 == hashes.Count() ? "\n" : " ");
        return WriteFile(path, setUp + lines);
    }
    const List<std::string> recorded = WordsOf(text.substr(setUp.size()));
    // Goes on to the longer of the two lists, so a battle that ends sooner or later than recorded
    // fails too.
    for (int tick = 0; tick < std::max(hashes.Count(), recorded.Count()); ++tick) {
        ASSERT_EQ(hashes.Get(tick), recorded.Get(tick)) << path << " first differs at tick " << tick;
    }
}

TEST(RecordedBattles, PlayAsRecordedAndFireEveryKindOfFightFunction) {
    const CapturedLog log;
    LoadSkirmishTables();
    std::set<int> firedKinds;
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("tests/battle/engine/recorded"))) {
        if (file.path().extension() == ".battle") CheckRecording(file.path().string(), firedKinds);
    }

    using Kind = BaseFightFunction::eBattleSkillType;
    // Works both ways: a kind that Create can build must fire in at least one recording, and a
    // kind that it answers with null must not turn up. A new kind therefore needs a recording that
    // fires it.
    for (int kind = 0; kind < static_cast<int>(Kind::Size); ++kind) {
        EXPECT_EQ(firedKinds.contains(kind), BaseFightFunction::Create(static_cast<Kind>(kind)) != nullptr)
            << "kind " << kind;
    }
}

/// Whole battles, to the last field of every record, so that a change that is only to make the engine faster cannot
/// change what it fights. The long ones are those that `thornmarch-bench` times.
TEST(RecordedBattles, EndWithTheSameRecordsResultsAndMeter) {
    const CapturedLog log;
    LoadSkirmishTables();
    const auto fullLength = [](int count) {
        Skirmish skirmish;
        // Units 111 to 115 in turn: a count of 10 puts each once on a side, and 20 puts each there
        // twice.
        for (int i = 0; i < count / 2; ++i) skirmish.side1.units.Add(111 + i % 5);
        skirmish.side2 = skirmish.side1;
        return skirmish;
    };
    const auto recorded = [](std::string_view name) {
        const std::string text = ReadFile(SourcePath(Format("tests/battle/engine/recorded/{0}.battle", name)));
        // Only the set-up is used here. The hashes of the ticks are left to the test above.
        return ParseSetUp(text.substr(0, text.find(kTicksHeading)));
    };
    const std::pair<Skirmish, std::string_view> cases[] = {
        {fullLength(10), "7d15c1fb3a379860"},        {fullLength(20), "d0f5d4c964974f45"},
        {recorded("attacks"), "790f62b1b65217f0"},   {recorded("buffs"), "40a82bc2b4f59196"},
        {recorded("control"), "82aeab8e8581c914"},   {recorded("debuffs"), "49f0821d7b57cbda"},
        {recorded("stalemate"), "bac016526d252a90"}, {recorded("summons"), "ca11f056047c42e0"},
        {recorded("unmovable"), "40b8678b6012d94e"},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto battle = cases[i].first.Begin();
        battle->PlayToEnd();
        EXPECT_EQ(BattleDigest(*battle), cases[i].second) << "case " << i;
    }
}

}  // namespace
