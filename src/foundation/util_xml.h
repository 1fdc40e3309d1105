#pragma once

#include "platform/runtime/runtime.h"
#include "platform/runtime/xml.h"

/// One attribute of a row element as a typed value. A missing attribute is never an error: a text reads as "", an
/// integer as 0 and any other number as 1.0. One that does not parse throws, naming itself.
namespace UtilXml {

std::string GetAttrVal_S(const XmlRow& node, std::string_view attrName);
/// The pieces of a comma list, without the empty ones.
List<std::string> GetAttrVal_S_Split(const XmlRow& node, std::string_view attrName);
int GetAttrVal_I(const XmlRow& node, std::string_view attrName);
std::int64_t GetAttrVal_L(const XmlRow& node, std::string_view attrName);
float GetAttrVal_F(const XmlRow& node, std::string_view attrName);
double GetAttrVal_D(const XmlRow& node, std::string_view attrName);
Decimal GetAttrVal_Dm(const XmlRow& node, std::string_view attrName);

/// Anything but "yyyy-MM-dd HH:mm" gives `defaultVal`.
DateTime GetAttrVal_DateTime(std::string_view value, DateTime defaultVal);
DateTime GetAttrVal_DateTime(const XmlRow& node, std::string_view attrName, DateTime defaultVal);

/// Runs `parse`; what it raises is a parse error with the text it was raised with, and nothing of ours.
template <class Parse>
auto ParseAttribute(Parse parse) {
    try {
        return parse();
    } catch (const ParseError&) {
        throw;
    } catch (const Error& error) {
        throw ParseError(error.what());
    }
}

/// A malformed sequence becomes U+FFFD; a byte-order mark stays.
std::string ByteArrayToUtf8String(std::string_view byteArray);

/// A row element being written, in the forms that the readers take back. Setting an attribute again replaces it.
class RowWriter {
public:
    explicit RowWriter(std::string_view elementName) : _elementName(elementName) {}

    void SetAttr_S(std::string_view attrName, std::string_view value) { _attributes.Set(attrName, std::string(value)); }
    void SetAttr_I(std::string_view attrName, int value) { SetAttr_S(attrName, std::to_string(value)); }
    void SetAttr_F(std::string_view attrName, float value) { SetAttr_D(attrName, value); }
    void SetAttr_D(std::string_view attrName, double value);

    std::string ToXml() const;

private:
    std::string _elementName;
    OrderedMap<std::string, std::string> _attributes;
};

}  // namespace UtilXml
