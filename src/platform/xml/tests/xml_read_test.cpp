// XML read with limits: a value or one error with the place.
#include "platform/xml/xml_read.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(XmlRead, ReadsAWellFormedDocument) {
    pugi::xml_document doc;
    std::string error;
    // ASSERT, not EXPECT: after a failed parse there is no attribute to read.
    ASSERT_TRUE(ParseXml(doc, "<version-check android-bundle-code=\"12\"/>", "version", error)) << error;
    EXPECT_EQ(doc.child("version-check").attribute("android-bundle-code").as_int(), 12);
}

// Each case must fail, put its expected words in the error and leave doc empty.
TEST(XmlRead, BadInputGivesOneErrorWithItsPlace) {
    std::string nested;
    // 100 levels, above the 64 that the default limits allow.
    for (int i = 0; i < 100; ++i) nested += "<a>";
    for (int i = 0; i < 100; ++i) nested += "</a>";
    std::string many = "<r>";
    // 200 children plus r are over the 100 nodes that this case allows.
    for (int i = 0; i < 200; ++i) many += "<b/>";
    many += "</r>";
    struct Case {
        std::string text;
        std::string expected;
        std::size_t maxNodes;
    } cases[] = {
        {"<a><b></a>", "version: line 1, column", 1000},
        {"<a>\n<b x=1/></a>", "line 2, column", 1000},
        {nested, "nested deeper than 64 levels", 100000},
        {many, "more than 100 nodes", 100},
        {std::string(5u << 20, ' '), "larger than", 1000},
        {"", "version: line 1, column 1", 1000},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        std::string error;
        // Only the first 40 characters go into a failure message, as one text is 5 MiB of spaces.
        EXPECT_FALSE(ParseXml(doc, c.text, "version", error, {}, c.maxNodes)) << c.text.substr(0, 40);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_FALSE(doc.first_child());
    }
}

}  // namespace
}  // namespace platform
