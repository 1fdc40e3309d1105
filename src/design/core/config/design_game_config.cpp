/*
 * Serves settings by name from two tables of key and value text. Single values are converted when
 * asked for, with a fallback if they are missing, while vote steps, ticket ids, HP multipliers and
 * power stone costs are parsed once in CalcData and kept in members. Those parsers read through
 * the same name index as outside callers, so the rows must be indexed before they run. The second
 * table only looks up text and parses nothing.
 */
#include "design/core/config/design_game_config.h"

#include "foundation/util.h"

REGISTER_TABLE(DesignGameConfig);
REGISTER_TABLE(DesignCommonGameConfig);

namespace {

constexpr int kPowerStoneJobTypes = 3;

/// Group separators and a trailing sign are allowed.
std::optional<Decimal> ParseConfigNumber(std::string_view value) {
    std::string number = Replace(Trim(value), ",", "");
    // Moves the last character to the front: "1,250-" has lost its comma by now and becomes
    // "-1250". An empty string ends with neither sign, so it is never rotated.
    if (number.ends_with('-') || number.ends_with('+')) std::rotate(number.begin(), number.end() - 1, number.end());
    return Decimal::TryParse(number);
}

}  // namespace

void DesignGameConfig::ReadRow(const RowReader& node, Data& row) {
    row._name = node.Text("configName");
    row._value = node.Text("configValue");
}

void DesignGameConfig::IndexRow(const Row& row) { _dicDesignGameConfig.Add(row->_name, row); }

void DesignGameConfig::CalcData() {
    Table::CalcData();
    ParseGuildVote();
    _albumLimitDay = DateTime::ParseExact(GetGameConfig("albumLimitDay"), Util::kDesignDateFormat);
    ParseSkillTickets();
    ParseHpBalance();
    _powerStoneNeedItem = ParsePowerStones("powerStoneNeedValue");
    _powerStoneNeedItemFix = ParsePowerStones("powerStoneNeedValueFixed");
}

std::string DesignGameConfig::GetGameConfig(std::string_view name) const {
    const std::string* value = FindValue(name);
    // Only a missing name reads "0"; a row with an empty value gives "".
    return value ? *value : "0";
}

int DesignGameConfig::GetGameConfig(std::string_view key, int defaultValue) const {
    const std::optional<Decimal> number = FindNumber(key, "System.Int32");
    // The text is read as a Decimal first, so "1,000.5" is accepted for an integer and gives 1000,
    // the even neighbour.
    return number ? ToInt32(Round(*number)) : defaultValue;
}

double DesignGameConfig::GetGameConfig(std::string_view key, double defaultValue) const {
    const std::optional<Decimal> number = FindNumber(key, "System.Double");
    return number ? number->ToDouble() : defaultValue;
}

std::string DesignGameConfig::GetGameConfig(std::string_view key, const std::string& defaultValue) const {
    const std::string* value = FindValue(key);
    // Trimming serves the blank test only; the text is returned with its outer spaces.
    return value && !Trim(*value).empty() ? *value : defaultValue;
}

const std::string* DesignGameConfig::FindValue(std::string_view key) const {
    // The pointer leads into the stored row and is good only while the table holds that row. The
    // callers copy or parse the text at once.
    if (const Row* row = _dicDesignGameConfig.Find(key)) return &(*row)->_value;
    NoData(key, "GetGameConfig");
    return nullptr;
}

std::optional<Decimal> DesignGameConfig::FindNumber(std::string_view key, std::string_view typeName) const {
    const std::string* value = FindValue(key);
    // A blank value gives no number and no log entry here, while text that is present but not
    // numeric is logged below.
    if (!value || Trim(*value).empty()) return std::nullopt;
    const std::optional<Decimal> number = ParseConfigNumber(*value);
    if (!number) Log::Error(Format("no Numberic {0} - {1}", key, typeName));
    return number;
}

List<std::string> DesignGameConfig::Pieces(std::string_view key) const {
    // A missing key reads "0" and so yields one piece, not an empty list. An empty value yields
    // none.
    return Split(GetGameConfig(key), ',', EmptyPieces::Drop);
}

void DesignGameConfig::ParseGuildVote() {
    const List<std::string> days = Pieces("GUILD_VOTEDAY");
    const List<std::string> rates = Pieces("GUILD_VOTERATE");
    // Cleared ahead of the checks, so that unpaired lists leave no steps from an earlier load.
    _lstGuildVote.clear();
    if (days.empty() || days.Count() != rates.Count()) return;
    // Walks backwards, so days "7,14,30" are stored as 30, 14, 7, each with the rate from its own
    // position.
    for (int step = days.Count() - 1; step >= 0; --step)
        _lstGuildVote.Add({ParseInt(days[step]), ParseInt(rates[step])});
    // Taken by value, so the days need not be in order. The check for an empty list above is
    // needed, because the minimum of an empty range is undefined.
    _minGuildVote = std::ranges::min(days.Map(ParseInt));
}

void DesignGameConfig::ParseSkillTickets() {
    const std::pair<std::string_view, List<int>*> kinds[] = {{"skillTicket_battle", &_skillTicket_Battle},
                                                             {"skillTicket_search", &_skillTicket_Search},
                                                             {"skillTicket_place", &_skillTicket_Place},
                                                             {"skillTicket_monster", &_skillTicket_Monster}};
    // All four are read first, so that each missing key is logged once, whichever is empty.
    std::string values[std::size(kinds)];
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) values[kind] = GetGameConfig(kinds[kind].first);
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
        // One empty value leaves all four lists as they were, since nothing is assigned until
        // every value has passed. A missing key does not stop here: it reads "0" and gives the
        // list {0}.
        if (values[kind].empty()) return NoData(kinds[kind].first, "parsingGameConfig_SkillTicketList");
    }
    // Ids are parsed as 16-bit integers and then widened, so 32767 is the largest that fits.
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
        *kinds[kind].second =
            Split(values[kind], ',').Map([](std::string_view id) -> int { return ParseInteger<std::int16_t>(id); });
}

void DesignGameConfig::ParseHpBalance() {
    const List<std::string> heroes = Pieces("CHAR_HP_BALANCE");
    const List<std::string> monsters = Pieces("MON_HP_BALANCE");
    // Both counts are checked before either list is assigned. A missing key gives a single piece
    // and so throws, which also keeps CalcData from reaching the power stones.
    if (heroes.Count() != 5) throw Error("strCHAR_HP_BALANCE.Length != 5");
    if (monsters.Count() != 6) throw Error("strMON_HP_BALANCE.Length != 6");
    _char_hp_balance = heroes.Map(Decimal::Parse);
    _mon_hp_balance = monsters.Map(Decimal::Parse);
}

OrderedMap<int, OrderedMap<int, int>> DesignGameConfig::ParsePowerStones(std::string_view countsKey) const {
    const List<std::string> items = Pieces("powerStoneNeedItem");
    const List<std::string> counts = Pieces(countsKey);
    OrderedMap<int, OrderedMap<int, int>> materials;
    // Lists of unequal length return empty without a report, while equal lists that are too short
    // are reported.
    if (items.Count() != counts.Count()) return materials;
    if (items.Count() < kPowerStoneJobTypes) {
        NoData(countsKey);
        return materials;
    }
    // Job types count from 1, so position 0 belongs to job type 1. Items "501,502,503" with counts
    // "10,20,30" give 501 x 10 for type 1, 502 x 20 for type 2 and 503 x 30 for type 3. Pieces
    // past the third are ignored.
    for (int position = 0; position < kPowerStoneJobTypes; ++position)
        materials.GetOrAdd(position + 1).Add(ParseInt(items[position]), ParseInt(counts[position]));
    return materials;
}

void DesignCommonGameConfig::ReadRow(const RowReader& node, Data& row) {
    row._name = node.Text("key");
    row._value = node.Text("value");
}

void DesignCommonGameConfig::IndexRow(const Row& row) {
    // A repeated key is logged and does not stop the load; the row that came first stays.
    if (!_dicDesignCommonGameConfig.TryAdd(row->_name, row)) Log::Error("Exist CommonGameConfig key " + row->_name);
}

std::string DesignCommonGameConfig::GetValue(std::string_view key) const {
    const Row row = GetData(key);
    // A missing key and a key with an empty value look the same to the caller.
    return row ? row->_value : "";
}

std::string DesignCommonGameConfig::GetCommonGameConfig(std::string_view name) const {
    const Row& row = FindOrLog(_dicDesignCommonGameConfig, std::string(name));
    // The "0" stands for a missing row only; an empty value is returned as it is.
    return row ? row->_value : "0";
}
