/*
 * Checks the runtime's basic pieces one by one: formatting and parsing, numbers and dates, text,
 * containers, records, refusal of bad input, digests and files. The tests share no state, only the
 * small enum and the two record types declared between them. Most pair ordinary results with
 * inputs at a limit, where a failure has to be an exception of a known type.
 */
#include "platform/runtime/compression.h"
#include "platform/runtime/crypto.h"
#include "platform/runtime/pattern.h"
#include "platform/runtime/xml.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Sleet is a second name for the value 3, and default_ avoids the keyword: its text form is
// "default", as the parser test shows.
NAMED_ENUM(Weather, std::uint8_t, Rain = 2, Snow, default_ = 0x10, Sleet = Snow);

TEST(Format, FillsFieldsByStyle) {
    // Some results are easy to break. -0.4 rounds to "0" without a sign, 2.675f gives 2.68
    // although the stored float lies just below 2.675, the padding counts "★" as one character and
    // not three bytes, and an enum value without a name prints as its number.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{0}{1} {{{0}}}", 1, "a", "unused"), "a1a {1}"},
        {Format("{0:N0} {1:N1} {2:N0}", -1234567, 999.95_m, -0.4), "-1,234,567 1,000.0 0"},
        {Format("{0:00}:{1:D3} {2:F2} {3:0.##} {4:#,##0}", 7, -5, 2.675f, 1.5_m, 12345), "07:-005 2.68 1.5 12,345"},
        {Format("[{0,4}|{0,-4}]", "★"), "[   ★|★   ]"},
        {Format("{0} {1} {2} {3}", 0.1f, 1 / 3.0f, 1e10f, 100.0), "0.1 0.3333333 1E+10 100"},
        {Format("{0} {1} {2} {3}", true, std::uint8_t{65}, Weather::Snow, Weather{9}), "True 65 Snow 9"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The message must quote the very piece that is wrong, and where it starts.
    for (const char* bad : {"{", "}", "{1}", "{x}", "{0:Q}", "{0,99999999}"}) {
        EXPECT_THAT([&] { Format(bad, 1); }, ThrowsMessage<ParseError>(HasSubstr(Format("\"{0}\" at offset 0", bad))));
    }
}

TEST(Parsers, AreStrict) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-INF"), -INFINITY);
    // 2147483648 is one more than an int can hold, so it must fail instead of wrapping round.
    for (const char* bad : {"", " ", "12.0", "1 2", "+-1", "2147483648"})
        EXPECT_THROW(ParseInt(bad), ParseError) << bad;
    EXPECT_THROW(ParseInteger<std::uint8_t>("256"), ParseError);
    EXPECT_THROW(ParseDouble("infinity"), ParseError);
    EXPECT_EQ(ParseEnum<Weather>("default"), Weather{16});
    EXPECT_EQ(ParseEnum<Weather>("Sleet"), Weather::Snow);
}

TEST(Numbers, NeverTrap) {
    EXPECT_EQ(ToInt32(NAN), 0);
    EXPECT_EQ(ToInt32(1e20), INT_MAX);
    // The true quotient, 2147483648, does not fit in an int, and the plain division would be
    // undefined behaviour.
    EXPECT_EQ(Divide(INT_MIN, -1), INT_MIN);
    EXPECT_THROW(Modulo(1, 0), Error);
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay = DateTime::ParseExact("2024-02-29 09:30", "yyyy-MM-dd HH:mm");
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // 31 days of January and 29 of February make 60. A year later there is no 29th, so the date
    // falls back to the 28th.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddYears(1).ToString(), "2025-02-28 09:30:00");
    EXPECT_EQ(leapDay.ToEpochMilliseconds(), 1'709'199'000'000);
    EXPECT_EQ(DateTime::Parse("2024/2/29T9:30:00.5Z"), leapDay.AddMilliseconds(500));
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.999");
    // Hours is the part left over after whole days: -26 hours are -1 day and -2 hours.
    EXPECT_EQ((leapDay - leapDay.AddHours(26)).Hours(), -2);
    EXPECT_THROW(DateTime().AddSeconds(-1), Error);
    // The exact form wants two digits for MM, so "2024-1-05" fails although the month exists.
    for (const char* bad : {"2023-02-29", "2024-1-05", "2024-13-01"})
        EXPECT_FALSE(DateTime::TryParseExact(bad, "yyyy-MM-dd"));
}

TEST(Text, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(Substring("가나다★", 1, 2), "나다");
    // The byte FF and the two bytes of an unfinished character each become one replacement
    // character, three in all.
    EXPECT_EQ(DecodeUtf8("a\xFF\xE2\x98"), U"a\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(PercentDecode(PercentEncode("a b/★") + "%4"), "a b/★%4");
    EXPECT_TRUE(Pattern("^[가-힣]{2}$").OccursIn("가나"));
}

TEST(OrderedMap, KeepsItsOrderThroughGrowthAndRemoval) {
    OrderedMap<int, int> map;
    for (int key = 100; key > 0; --key) map.Add(key, key);
    // Only 80 and 40 stay, in the order in which they were added. Setting the new key 7 then
    // appends it, while setting 80 again changes the value in its old place.
    map.RemoveIf([](int value) { return value % 40 != 0; });
    map.Set(7, 7);
    map.Set(80, -1);
    EXPECT_THAT(map.Values(), ElementsAre(-1, 40, 7));
    EXPECT_EQ(map.AtPosition(1).key, 40);
    EXPECT_THROW(map.Add(7, 0), Error);
    // Removing during a walk must throw, as the iterator would otherwise go on over entries that
    // have moved.
    EXPECT_THROW(for (const auto& entry : map) map.Remove(entry.key), Error);
}

TEST(List, SortsStablyAndChecksPositions) {
    List<int> numbers{31, 12, 33, 14, 25, 16, 7};
    // The key is the tens digit, so 12, 14 and 16 tie and must keep the order in which they stood.
    numbers.SortBy([](int number) { return number / 10; });
    EXPECT_THAT(numbers, ElementsAre(7, 12, 14, 16, 25, 31, 33));
    EXPECT_THROW(numbers[-1], Error);
}

TEST(SmallList, KeepsItsItemsInPlaceAndSpilled) {
    // Long enough for the heap, so that an item lost or freed twice shows under the sanitizers.
    const auto item = [](int n) { return std::string(40, static_cast<char>('a' + n)); };
    const auto items = [](const SmallList<std::string, 2>& list) {
        return list.Map([](const auto& text) { return text; });
    };
    SmallList<std::string, 2> inPlace;
    SmallList<std::string, 2> spilled;
    List<std::string> expected;
    // With room for two items in place, the first list never needs the heap and the second has to
    // move there at its third item.
    for (int n = 0; n < 5; ++n) {
        if (n < 2) inPlace.Add(item(n));
        spilled.Add(item(n));
        expected.Add(item(n));
    }
    for (const auto* list : {&inPlace, &spilled}) {
        // Copy and move are tried by construction and by assignment, the latter also into a list
        // that has just been moved from.
        SmallList<std::string, 2> copy = *list;
        SmallList<std::string, 2> moved = std::move(copy);
        EXPECT_TRUE(copy.empty());
        copy = moved;
        moved = std::move(copy);
        EXPECT_EQ(items(moved), items(*list));
    }
    EXPECT_EQ(items(spilled), expected);
    // A spilled list takes over one held in place, so its five old items must go and just two
    // remain.
    spilled = std::move(inPlace);
    EXPECT_EQ(items(spilled), List<std::string>(expected.begin(), expected.begin() + 2));
    EXPECT_THROW(spilled[2], Error);
}

struct Parcel : Record {
    std::int64_t _idx = 0;
    Weather _weather = Weather::Rain;
    RECORD(Record, _idx, _weather)
};

// Naming Parcel as the base puts its fields before these in the JSON.
struct Crate : Parcel {
    List<Shared<Parcel>> _parcels;
    Shared<Parcel> _lid;
    std::string _label = "kept";
    RECORD(Parcel, _parcels, _lid, _label)
};

TEST(Record, ReadsAndWritesByFieldName) {
    // The number is 2 to the 53rd plus 1, which a double cannot hold, so integers must not pass
    // through one. The unknown key is skipped, a null leaves the label as it was, and fields that
    // are not given keep their defaults.
    const auto crate =
        FromJson<Crate>(R"({"_idx":9007199254740993,"other":[1],"_label":null,"_parcels":[{"_weather":3}]})");
    EXPECT_EQ(
        ToJson(crate),
        R"({"_idx":9007199254740993,"_weather":2,"_parcels":[{"_idx":0,"_weather":3}],"_lid":null,"_label":"kept"})");
}

TEST(BadInput, IsRefusedByPlace) {
    EXPECT_THAT([] { FromJson<Crate>(R"({"_lid":{"_idx":"x"}})"); },
                ThrowsMessage<ParseError>(HasSubstr("_lid: _idx: expected")));
    EXPECT_THAT([] { JsonDocument("[1,]"); }, ThrowsMessage<ParseError>(HasSubstr("offset 4")));
    // Nesting this deep has to end in an error before recursion could exhaust the stack.
    EXPECT_THROW(JsonDocument(std::string(100'000, '[')), ParseError);
    EXPECT_THAT([] { XmlDocument("<a>\n<b></a>", "a.xml"); }, ThrowsMessage<ParseError>(HasSubstr("a.xml:2")));
    // The limit is one byte short of the 2000 that come out.
    EXPECT_THROW(Decompress(Compress(std::string(2000, 'x'), 3), 1999), Error);
    EXPECT_THROW(AesDecrypt(std::string(16, 'x'), std::string(32, 'k')), Error);
}

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Base64Encode(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    EXPECT_EQ(Base64Decode("Zm9vYg=="), "foob");
    EXPECT_EQ(ToHex(Pbkdf2Sha256("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845"
              "b1e30bd509112041d3a19783");
}

// What stands in a file's way is named: a folder in the place of a cached package once read as "Success".
TEST(Files, AFileThatCannotBeReadIsNamedWithItsReason) {
    const TemporaryFolder folder;
    CreateFolders(folder.Path() + "/folder.zip");
    const std::pair<const char*, const char*> cases[]{{"folder.zip", "Is a directory"},
                                                      {"missing.zip", "No such file or directory"}};
    for (const auto& [name, reason] : cases) {
        const std::string path = folder.Path() + "/" + name;
        EXPECT_EQ(TryReadFile(path), std::nullopt) << name;
        EXPECT_THAT(
            [&] {
                // Cleared so that the reason in the message comes from this read and not from the
                // failed one above.
                errno = 0;
                ReadFile(path);
            },
            ThrowsMessage<FileError>(HasSubstr(Format("Cannot read {0}: {1}", path, reason))));
    }
    WriteFile(folder.Path() + "/file.zip", "bytes");
    EXPECT_EQ(ReadFile(folder.Path() + "/file.zip"), "bytes");
}

}  // namespace

// The document itself is built outside the expectation, so the 500 levels must parse. It is the
// descent by FirstChild that has to throw, where ending early would look like a complete walk.
TEST(Xml, AWalkThatGoesTooDeepFails) {
    std::string text;
    for (int level = 0; level < 500; ++level) text = "<a>" + text + "</a>";
    const XmlDocument document(text, "deep.xml");
    const auto walk = [&] {
        for (XmlElement element = document.Root(); element;) element = element.FirstChild();
    };
    EXPECT_THROW(walk(), ParseError);
}
