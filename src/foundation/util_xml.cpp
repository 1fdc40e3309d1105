/*
 * Reads typed values from the attributes of a table row and writes rows back as XML. The number
 * readers look the attribute up once, fall back to a fixed value when it is absent, and otherwise
 * parse inside UtilXml::ParseAttribute. Integers first try a short digit loop. The fallback
 * differs by type, so changing a column's type can change what an absent attribute means.
 */
#include "foundation/util_xml.h"

#include "foundation/util.h"

namespace {

template <class T>
T ReadAttribute(const XmlRow& node, std::string_view attrName, T missing, T (*parse)(std::string_view)) {
    const std::optional<std::string_view> value = node.Attribute(attrName);
    return value ? UtilXml::ParseAttribute([&] { return parse(*value); }) : missing;
}

/// Nearly every number of a table is a few plain digits; the general parse takes the rest.
template <class T>
T ReadInteger(const XmlRow& node, std::string_view attrName, T (*parse)(std::string_view)) {
    const std::optional<std::string_view> value = node.Attribute(attrName);
    if (!value) return 0;
    // Nine digits reach at most 999999999, which fits an int, so the loop cannot overflow. A sign,
    // a blank or any other character stops it, and the general parse then gets the whole text.
    if (!value->empty() && value->size() <= 9) {
        T number = 0;
        std::size_t at = 0;
        for (; at < value->size() && (*value)[at] >= '0' && (*value)[at] <= '9'; ++at)
            number = number * 10 + ((*value)[at] - '0');
        if (at == value->size()) return number;
    }
    return UtilXml::ParseAttribute([&] { return parse(*value); });
}

}  // namespace

std::string UtilXml::GetAttrVal_S(const XmlRow& node, std::string_view attrName) { return node.String(attrName); }

List<std::string> UtilXml::GetAttrVal_S_Split(const XmlRow& node, std::string_view attrName) {
    // An absent attribute gives an empty list, and "a,,b" gives two pieces.
    return Split(node.Attribute(attrName).value_or(""), ',', EmptyPieces::Drop);
}

int UtilXml::GetAttrVal_I(const XmlRow& node, std::string_view attrName) {
    return ReadInteger<int>(node, attrName, ParseInt);
}

std::int64_t UtilXml::GetAttrVal_L(const XmlRow& node, std::string_view attrName) {
    return ReadInteger<std::int64_t>(node, attrName, ParseLong);
}

float UtilXml::GetAttrVal_F(const XmlRow& node, std::string_view attrName) {
    return static_cast<float>(GetAttrVal_D(node, attrName));
}

double UtilXml::GetAttrVal_D(const XmlRow& node, std::string_view attrName) {
    // Absent fractional numbers, floats and decimals included, count as 1, whereas absent integers
    // count as 0.
    return ReadAttribute<double>(node, attrName, 1.0, ParseDouble);
}

Decimal UtilXml::GetAttrVal_Dm(const XmlRow& node, std::string_view attrName) {
    return ReadAttribute<Decimal>(node, attrName, 1.0_m, Decimal::Parse);
}

DateTime UtilXml::GetAttrVal_DateTime(std::string_view value, DateTime defaultVal) {
    return DateTime::TryParseExact(value, Util::kDesignDateFormat).value_or(defaultVal);
}

DateTime UtilXml::GetAttrVal_DateTime(const XmlRow& node, std::string_view attrName, DateTime defaultVal) {
    // An absent attribute becomes empty text, which does not fit the date format and so gives the
    // default, as malformed text does.
    return GetAttrVal_DateTime(node.Attribute(attrName).value_or(""), defaultVal);
}

std::string UtilXml::ByteArrayToUtf8String(std::string_view byteArray) { return EncodeUtf8(DecodeUtf8(byteArray)); }

void UtilXml::RowWriter::SetAttr_D(std::string_view attrName, double value) {
    // JSON has no notation for these values, so they are written in the spelling of XML Schema
    // before ToJson is reached.
    if (std::isnan(value)) return SetAttr_S(attrName, "NaN");
    if (std::isinf(value)) return SetAttr_S(attrName, value < 0 ? "-INF" : "INF");
    SetAttr_S(attrName, ToJson(value));
}

std::string UtilXml::RowWriter::ToXml() const {
    std::string xml = "<" + _elementName;
    // The line break is replaced after the escaping; the other way round, the "&" of its reference
    // would itself be escaped.
    for (const auto& [name, value] : _attributes) {
        // A parser would turn a bare line break in an attribute into a blank.
        xml += Format(" {0}=\"{1}\"", name, Replace(EscapeXml(value), "\n", "&#10;"));
    }
    return xml + "/>\n";
}
