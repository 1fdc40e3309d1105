/*
 * Reads typed values from the attributes of one XML element: single values, split lists, dates,
 * and maps of amounts by id. Single values go straight to `UtilXml`, while list and date parsing
 * done here runs inside `UtilXml::ParseAttribute`, so failures pass through one place. The `Ref`
 * family also reports each positive value to `Refer`, which records the column, the target and the
 * value when a collector is attached. `Amounts` and `Numbered` build on that family, so their ids
 * are recorded too.
 */
#include "design/row_reader.h"

#include "foundation/util.h"
#include "foundation/util_xml.h"

namespace {

// The split happens inside the guarded function as well, so an error there is handled like one
// from `parse`.
template <class Parse>
auto ParsePieces(const RowReader& node, std::string_view column, Parse parse) {
    return UtilXml::ParseAttribute([&] { return node.Texts(column).Map(parse); });
}

/// A piece of a numeric list: a fraction is allowed, and the sign may stand after the digits as well ("5-").
Decimal ParseListNumber(std::string_view piece) {
    const std::string_view trimmed = Trim(piece);
    // A trailing sign counts only if there is no leading one and something stands before it. "5-"
    // has its last character cut off, parses as 5 and returns -5; "1.5+" returns 1.5. A lone "-"
    // or a piece such as "-5-" goes to `Decimal::Parse` whole.
    if (trimmed.size() > 1 && (trimmed.back() == '-' || trimmed.back() == '+') && trimmed.front() != '-' &&
        trimmed.front() != '+') {
        const Decimal magnitude = Decimal::Parse(trimmed.substr(0, trimmed.size() - 1));
        return trimmed.back() == '-' ? -magnitude : magnitude;
    }
    return Decimal::Parse(piece);
}

// A time at or before the epoch becomes the default `DateTime`; the epoch itself is included, as
// the comparison is strict.
DateTime AsOnTheWire(DateTime time) { return time > DateTime::Epoch() ? time : DateTime(); }

}  // namespace

std::string_view RowReader::ElementName() const { return _element.Name(); }

// Tests presence and not content: an attribute that is there but empty still counts.
bool RowReader::Has(std::string_view column) const { return _element.Attribute(column).has_value(); }

int RowReader::Int(std::string_view column) const { return UtilXml::GetAttrVal_I(_element, column); }

std::int64_t RowReader::Long(std::string_view column) const { return UtilXml::GetAttrVal_L(_element, column); }

std::string RowReader::Text(std::string_view column) const { return UtilXml::GetAttrVal_S(_element, column); }

float RowReader::Float(std::string_view column) const { return UtilXml::GetAttrVal_F(_element, column); }

double RowReader::Double(std::string_view column) const { return UtilXml::GetAttrVal_D(_element, column); }

Decimal RowReader::Dec(std::string_view column) const { return UtilXml::GetAttrVal_Dm(_element, column); }

DateTime RowReader::Date(std::string_view column) const {
    return UtilXml::ParseAttribute(
        [&] { return AsOnTheWire(DateTime::ParseExact(Text(column), Util::kDesignDateFormat)); });
}

DateTime RowReader::Date(std::string_view column, DateTime fallback) const {
    return UtilXml::GetAttrVal_DateTime(_element, column, fallback);
}

DateTime RowReader::DashedDate(std::string_view column, DashedPieces count) const {
    return UtilXml::ParseAttribute([&] {
        const List<std::string> pieces = Split(Text(column), '-');
        // Without `ExactlyFive`, further pieces are ignored: in "2024-3-5-14-30-59" the 59 is not
        // read. With it, the same text raises a `ParseError`.
        if (count == DashedPieces::ExactlyFive && pieces.Count() != 5) throw ParseError("not five numbers");
        const auto number = [&](int position) { return ParseInt(pieces[position]); };
        return AsOnTheWire(DateTime(number(0), number(1), number(2), number(3), number(4)));
    });
}

List<std::string> RowReader::Texts(std::string_view column) const {
    return UtilXml::GetAttrVal_S_Split(_element, column);
}

// Pieces go straight to `ParseInt`; the fractions and trailing signs that `ParseListNumber`
// accepts are the business of `GetSplitList`.
List<int> RowReader::Ints(std::string_view column) const { return ParsePieces(*this, column, ParseInt); }

List<std::int64_t> RowReader::Longs(std::string_view column) const { return ParsePieces(*this, column, ParseLong); }

List<Decimal> RowReader::Decs(std::string_view column) const { return ParsePieces(*this, column, ParseListNumber); }

List<DateTime> RowReader::Dates(std::string_view column, DateTime fallback) const {
    // A missing column gives a list with the fallback as its one entry, not an empty list.
    if (!Has(column)) return {fallback};
    return Texts(column).Map([&](std::string_view piece) { return UtilXml::GetAttrVal_DateTime(piece, fallback); });
}

template <>
List<int> RowReader::GetSplitList(std::string_view column) const {
    // Parses as a decimal and rounds before converting, so "2.7" gives 3 and "2.7-" gives -3.
    return ParsePieces(*this, column, [](std::string_view piece) { return ToInt32(Round(ParseListNumber(piece))); });
}

template <>
List<std::int64_t> RowReader::GetSplitList(std::string_view column) const {
    return ParsePieces(*this, column, [](std::string_view piece) { return ToInt64(Round(ParseListNumber(piece))); });
}

OrderedMap<int, int> RowReader::Amounts(std::string_view idColumn, std::string_view amountColumn, Repeats repeats,
                                        std::string_view target) const {
    OrderedMap<int, int> amountsById;
    // Lists of different length cannot be paired, so the result is empty. The test comes before
    // `Refs`, so no reference is recorded for such a row.
    if (Texts(idColumn).Count() != Texts(amountColumn).Count()) return amountsById;
    const List<int> ids = Refs(idColumn, target);
    const List<int> amounts = Ints(amountColumn);
    for (int position = 0; position < ids.Count(); ++position) {
        int& amount = amountsById.GetOrAdd(ids[position]);
        // Writes through the reference into the map, where a new id is expected to start at 0. Ids
        // 7, 8, 7 with amounts 2, 3, 4 give 7 a total of 6 under `Repeats::Add`; otherwise the
        // last amount, 4, stands.
        amount = (repeats == Repeats::Add ? amount : 0) + amounts[position];
    }
    return amountsById;
}

List<int> RowReader::Numbered(std::string_view format, int last, std::string_view target) const {
    List<int> values;
    for (int number = 1; number <= last; ++number) {
        // Columns are numbered from 1, and values of 0 or less are dropped. Columns holding 5, 0
        // and 9 give {5, 9}, so a position in the result does not tell the column.
        if (const int value = Ref(Format(format, number), target); value > 0) values.Add(value);
    }
    return values;
}

int RowReader::Ref(std::string_view column, std::string_view target) const {
    const int value = Int(column);
    Refer(column, target, value);
    return value;
}

List<int> RowReader::Refs(std::string_view column, std::string_view target) const {
    List<int> values = Ints(column);
    for (const int value : values) Refer(column, target, value);
    return values;
}

// The rounded value is what gets recorded, the same one the caller receives.
List<int> RowReader::SplitRefs(std::string_view column, std::string_view target) const {
    List<int> values = GetSplitList<int>(column);
    for (const int value : values) Refer(column, target, value);
    return values;
}

void RowReader::Refer(std::string_view column, std::string_view target, int value) const {
    // Zero and negative values are not recorded as references, though the callers still return
    // them. The names are copied into strings because `Numbered` passes a column name that is a
    // temporary.
    if (_references && !target.empty() && value > 0)
        _references->Add({std::string(column), std::string(target), value});
}
