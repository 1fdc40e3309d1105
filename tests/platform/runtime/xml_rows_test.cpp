/*
 * Holds the quick row scanner to the full XML parser: whatever the scanner accepts must come out
 * the same from both, and whatever it cannot handle it must decline. Scanned and Parsed write the
 * rows in one common text form, so that the results compare as strings.
 */
#include "platform/runtime/xml_rows.h"

#include <gtest/gtest.h>

namespace {

/// The rows as "name: a=1 b=2" lines, read by the scanner or, when it declines, nothing.
std::optional<std::string> Scanned(std::string_view text) {
    XmlRowScanner rows(text);
    // An empty root name means that the scanner gave up before the first row.
    if (rows.RootName().empty()) return std::nullopt;
    std::string lines = std::string(rows.RootName()) + "\n";
    while (rows.Next()) {
        lines += rows.Row().Name();
        for (const XmlAttribute& attribute : rows.Row().Attributes())
            lines += Format(" {0}={1}", attribute.name, attribute.value);
        lines += "\n";
    }
    // Next returns false both at the end and on giving up, and only ReachedTheEnd tells them
    // apart. The lines gathered before giving up are thrown away, because the caller must then
    // read everything with the full parser.
    return rows.ReachedTheEnd() ? std::optional(lines) : std::nullopt;
}

/// The same lines from the full parser.
std::string Parsed(std::string_view text) {
    const XmlDocument document{std::string(text), "test"};
    std::string lines = std::string(document.Root().Name()) + "\n";
    for (XmlElement row = document.Root().FirstChild(); row; row = row.NextSibling()) {
        lines += row.Name();
        for (const XmlAttribute& attribute : row.Attributes())
            lines += Format(" {0}={1}", attribute.name, attribute.value);
        lines += "\n";
    }
    return lines;
}

}  // namespace

TEST(XmlRowScanner, ReadsWhatTheFullParserReadsOrLeavesItToIt) {
    struct Case {
        std::string_view text;
        bool scanned;
    };
    // False does not mean malformed. A tab in an attribute value is valid XML, but a parser has to
    // turn it into a space, and such work is left to the full parser.
    const Case cases[] = {
        {"<Root/>", true},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- made --><Root>\n  <Row a=\"1\" b='x y'/>\n</Root>\n", true},
        {"<Root><Row id = \"1\" ></Row><!-- between --><Other c=\"\"/></Root><!-- after -->", true},
        {"<Root><Row v=\"a&amp;b&lt;&gt;&quot;&apos;\" w='&#10;&#x41;&#233;&#x1F600;' q=\"it's\"/></Root>", true},
        {"<Root><Row v=\"caf\xc3\xa9\"/></Root>", true},
        {"<Root><Row v=\"a\tb\"/></Root>", false},
        {"<Root><Row v=\"a\r\nb\"/></Root>", false},
        {"<Root><Row v=\"&unknown;\"/></Root>", false},
        {"<Root><Row v=\"&#0;&#xD800;\"/></Root>", false},
        {"<Root><Row><Child/></Row></Root>", false},
        {"<Root><Row> </Row></Root>", false},
        {"<Root>text<Row/></Root>", false},
        {"<Root><![CDATA[x]]><Row/></Root>", false},
        {"<!DOCTYPE Root><Root/>", false},
        {"\xef\xbb\xbf<Root/>", false},
        {"<Root><Row a=\"1\"b=\"2\"/></Root>", false},
        {"<Root><?pi x?><Row/></Root>", false},
    };
    for (const auto& [text, scanned] : cases) {
        const auto lines = Scanned(text);
        EXPECT_EQ(lines.has_value(), scanned) << text;
        // Text that was declined has no rows to compare, and the check above has already covered
        // it.
        if (lines) EXPECT_EQ(*lines, Parsed(text)) << text;
    }
}

TEST(XmlRowScanner, LeavesMalformedTextToTheFullParser) {
    // The last entry states its length of 20, since a view made from the bare literal would end at
    // the zero byte and never reach the closing tag.
    const std::string_view broken[] = {
        "<Root><Row a=\"1\"/>",          "<Root><Row a=\"1/></Root>",     "<Root><Row a=1/></Root>",
        "<Root><Row></Other></Root>",    "<Root></Root><Root/>",          "<Root><Row a=\"1\" a/></Root>",
        "<Root><!-- open <Row/></Root>", "<Root><Row a=\"x<y\"/></Root>", std::string_view("<Root><Row/>\0</Root>", 20),
    };
    // The full parser is not asked here: what matters is that rows read before the fault are not
    // passed off as a whole document.
    for (const std::string_view text : broken) EXPECT_FALSE(Scanned(text).has_value()) << text;
}
