#pragma once

#include "platform/runtime/runtime.h"

class XmlRow;

/// A column's claim that its value names a row of another table, or a text.
struct RowReference {
    std::string column;
    std::string target;
    int value = 0;
};

/// What happens when paired lists name one id twice.
enum class Repeats { Add, Replace };

/// How many numbers a dashed date may have: mission groups take exactly five, guild-boss events read the first
/// five and leave any more.
enum class DashedPieces { ExactlyFive, AtLeastFive };

/// The columns of one row of a table document. A value that does not parse throws, naming its column.
class RowReader {
public:
    /// The target of the references made by `TextId`.
    static constexpr std::string_view kTexts = "DesignLanguage";

    /// References are collected only when there is a list to receive them.
    explicit RowReader(const XmlRow& element, List<RowReference>* references = nullptr)
        : _element(element), _references(references) {}

    std::string_view ElementName() const;
    bool Has(std::string_view column) const;

    // A missing column reads as 0 or "". The narrow forms keep the low bits.
    int Int(std::string_view column) const;
    std::int64_t Long(std::string_view column) const;
    std::int16_t Short(std::string_view column) const { return static_cast<std::int16_t>(Int(column)); }
    std::uint8_t Byte(std::string_view column) const { return static_cast<std::uint8_t>(Int(column)); }
    bool Bool(std::string_view column) const { return Int(column) == 1; }
    std::string Text(std::string_view column) const;
    template <class E>
    E Enum(std::string_view column) const {
        return static_cast<E>(Int(column));
    }

    // A missing column reads as 1.0.
    float Float(std::string_view column) const;
    double Double(std::string_view column) const;
    Decimal Dec(std::string_view column) const;

    /// A required "yyyy-MM-dd HH:mm". As on the wire, a time up to 1970-01-01 00:00 reads as no time.
    DateTime Date(std::string_view column) const;
    /// The same form; a missing or malformed value gives `fallback`.
    DateTime Date(std::string_view column, DateTime fallback) const;
    /// A required date written as five numbers, "2021-3-1-05-00".
    DateTime DashedDate(std::string_view column, DashedPieces pieces = DashedPieces::ExactlyFive) const;

    // Comma lists. Empty pieces are dropped, and a missing column is an empty list.
    List<std::string> Texts(std::string_view column) const;
    List<int> Ints(std::string_view column) const;
    List<std::int64_t> Longs(std::string_view column) const;
    List<Decimal> Decs(std::string_view column) const;
    List<DateTime> Dates(std::string_view column, DateTime fallback) const;
    /// A list of numbers that may have fractions, each rounded half to even to `int` or `std::int64_t`.
    template <class T>
    List<T> GetSplitList(std::string_view column) const;

    /// Id to amount from two comma lists; empty unless their lengths agree. The ids name rows of `target`, if given.
    OrderedMap<int, int> Amounts(std::string_view idColumn, std::string_view amountColumn, Repeats repeats,
                                 std::string_view target = {}) const;
    /// The values above 0 of the columns `format` 1 to `last`, as in `Numbered("openArea{0:00}", 5)`.
    List<int> Numbered(std::string_view format, int last, std::string_view target = {}) const;

    /// An integer that, when above 0, is the "id" of a row of the table `target`. Another column of that table is
    /// named as in "DesignMonsterParty.partyId". The content check holds the tables to it.
    int Ref(std::string_view column, std::string_view target) const;
    List<int> Refs(std::string_view column, std::string_view target) const;
    /// The same, for a list whose pieces may have fractions (`GetSplitList`).
    List<int> SplitRefs(std::string_view column, std::string_view target) const;
    /// An integer that, when above 0, is the id of a text.
    int TextId(std::string_view column) const { return Ref(column, kTexts); }

private:
    void Refer(std::string_view column, std::string_view target, int value) const;

    const XmlRow& _element;
    List<RowReference>* _references;
};

template <>
List<int> RowReader::GetSplitList(std::string_view column) const;
template <>
List<std::int64_t> RowReader::GetSplitList(std::string_view column) const;
