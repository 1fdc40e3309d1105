#include "foundation/util_xml.h"

#include "foundation/util.h"

namespace {

template <class T>
T ReadAttribute(const XmlElement& node, std::string_view attrName, T missing, T (*parse)(std::string_view)) {
    const std::optional<std::string_view> value = node.Attribute(attrName);
    return value ? UtilXml::ParseAttribute(attrName, [&] { return parse(*value); }) : missing;
}

}  // namespace

std::string UtilXml::GetAttrVal_S(const XmlElement& node, std::string_view attrName) { return node.String(attrName); }

List<std::string> UtilXml::GetAttrVal_S_Split(const XmlElement& node, std::string_view attrName) {
    return Split(node.Attribute(attrName).value_or(""), ',', EmptyPieces::Drop);
}

int UtilXml::GetAttrVal_I(const XmlElement& node, std::string_view attrName) {
    return ReadAttribute<int>(node, attrName, 0, ParseInt);
}

std::int64_t UtilXml::GetAttrVal_L(const XmlElement& node, std::string_view attrName) {
    return ReadAttribute<std::int64_t>(node, attrName, 0, ParseLong);
}

float UtilXml::GetAttrVal_F(const XmlElement& node, std::string_view attrName) {
    return static_cast<float>(GetAttrVal_D(node, attrName));
}

double UtilXml::GetAttrVal_D(const XmlElement& node, std::string_view attrName) {
    return ReadAttribute<double>(node, attrName, 1.0, ParseDouble);
}

Decimal UtilXml::GetAttrVal_Dm(const XmlElement& node, std::string_view attrName) {
    return ReadAttribute<Decimal>(node, attrName, 1.0_m, Decimal::Parse);
}

DateTime UtilXml::GetAttrVal_DateTime(std::string_view value, DateTime defaultVal) {
    return DateTime::TryParseExact(value, Util::kDesignDateFormat).value_or(defaultVal);
}

DateTime UtilXml::GetAttrVal_DateTime(const XmlElement& node, std::string_view attrName, DateTime defaultVal) {
    return GetAttrVal_DateTime(node.Attribute(attrName).value_or(""), defaultVal);
}

std::string UtilXml::ByteArrayToUtf8String(std::string_view byteArray) { return EncodeUtf8(DecodeUtf8(byteArray)); }

void UtilXml::RowWriter::SetAttr_D(std::string_view attrName, double value) {
    if (std::isnan(value)) return SetAttr_S(attrName, "NaN");
    if (std::isinf(value)) return SetAttr_S(attrName, value < 0 ? "-INF" : "INF");
    SetAttr_S(attrName, ToJson(value));
}

std::string UtilXml::RowWriter::ToXml() const {
    std::string xml = "<" + _elementName;
    for (const auto& [name, value] : _attributes) {
        // A parser would turn a bare line break in an attribute into a blank.
        xml += Format(" {0}=\"{1}\"", name, Replace(EscapeXml(value), "\n", "&#10;"));
    }
    return xml + "/>\n";
}
