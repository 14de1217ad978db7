// Bounded reading: any file or text gives a value or one error with its place.
#include "platform/core/bounded_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

TEST(BoundedRead, OnlyRegularFilesWithinTheLimitAreRead) {
    TempFolder dir;
    testing::WriteBytes(dir / "ok.json", "{\"a\": 1}");
    testing::WriteBytes(dir / "big.json", std::string(2000, ' '));
    // Nothing writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The link leads to a device that yields zero bytes without end; the expected error shows that
    // the target's type counts, not the link's.
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_directories(dir / "folder");
    std::string error;
    EXPECT_EQ(ReadRegularFile(dir / "ok.json", 100, error), "{\"a\": 1}");
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {{"big.json", "larger than 1000 bytes"}, {"fifo", "not a regular file"},
                 {"zero", "not a regular file"},      {"folder", "not a regular file"},
                 {"missing", "No such file"}};
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(ReadRegularFile(dir / c.name, 1000, error)) << c.name;
        EXPECT_NE(error.find((dir / c.name).string() + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(BoundedRead, BadJsonGivesTheLineAndColumn) {
    // Deep enough to exhaust the stack of a recursive parser. The error belongs at column 65, the
    // first bracket past 64 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"{\"a\": 1,\n \"b\": }", "store: line 2, column 7: "},
        {"{\"z\": 1e400}", "store: line 1, column "},
        {"{\"s\": \"\xff\"}", "store: line 1, column "},
        {deep, "store: line 1, column 65: nested deeper than 64 levels"},
        {"", "store: line 1, column 1: "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, "store", error)) << c.text.substr(0, 30);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ParseJson(std::string(100, ' '), "small", error, ReadLimits{50, 8}));
    EXPECT_NE(error.find("larger than 50 bytes"), std::string::npos);
    // Outside the string the text is two levels deep, exactly the limit given.
    EXPECT_EQ(ParseJson("[[\"]]]]\"]]", "x", error, ReadLimits{100, 2}), nlohmann::json::parse("[[\"]]]]\"]]"))
        << "brackets inside strings do not count";
}

TEST(BoundedRead, NumbersConvertOnlyWhenTheyFit) {
    using nlohmann::json;
    float f = 0;
    int i = 0;
    EXPECT_TRUE(JsonToFloat(json(1.5), f));
    EXPECT_EQ(f, 1.5f);
    // A finite double, but beyond the range of float.
    EXPECT_FALSE(JsonToFloat(json(1e300), f));
    EXPECT_FALSE(JsonToFloat(json("1"), f));
    EXPECT_TRUE(JsonToInt(json(-7), i));
    EXPECT_EQ(i, -7);
    // A floating-point value is accepted when it is whole.
    EXPECT_TRUE(JsonToInt(json(3.0), i));
    EXPECT_FALSE(JsonToInt(json(3.5), i));
    // This is 2^32 + 1, which would turn into 1 if cut to 32 bits.
    EXPECT_FALSE(JsonToInt(json(4294967297LL), i));
    // This is 2^64 - 1, which would read as -1 if taken as signed.
    EXPECT_FALSE(JsonToInt(json(18446744073709551615ULL), i));
    EXPECT_FALSE(JsonToInt(json(1e300), i));
}

}  // namespace
}  // namespace platform
