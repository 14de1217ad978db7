// Damaged store files: garbage, broken or truncated lines, tampered protected entries. The
// readable part survives, a warning is logged, and the damaged file is kept aside unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

#include "platform/core/log.h"
#include "platform/store/protected_store.h"
#include "platform/store/settings_store.h"
#include "platform/store/store_file.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

namespace fs = std::filesystem;

fs::path Corrupt(const fs::path& file, const char* suffix = ".corrupt") {
    fs::path p = file;
    p += suffix;
    return p;
}

// Replaces the first occurrence of from; fails the test when it is not there.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no \"" << from << "\" in:\n" << text;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The quoted value on the line of key in a file written one entry per line.
std::string ValueOf(const std::string& text, const std::string& key) {
    const auto line = text.find("\"" + key + "\": \"");
    if (line == std::string::npos) return {};
    const auto start = line + key.size() + 5;
    return text.substr(start, text.find('"', start) - start);
}

// ---- plain store ----

struct GarbageCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const GarbageCase& c, std::ostream* os) { *os << c.name; }

class PlainGarbageTest : public ::testing::TestWithParam<GarbageCase> {};

TEST_P(PlainGarbageTest, OpensEmptyAndKeepsTheFileAside) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    WriteBytes(file, GetParam().bytes);

    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_FALSE(store.HasKey("lumiray music"));
    EXPECT_EQ(ReadBytes(Corrupt(file)), GetParam().bytes);

    store.SetInt("lumiray music", 0);
    EXPECT_EQ(SettingsStore(file).GetInt("lumiray music", 1), 0);
    EXPECT_EQ(ReadBytes(Corrupt(file)), GetParam().bytes);

    // A second damaged file does not replace the first kept copy.
    WriteBytes(file, "second garbage");
    SettingsStore again(file);
    EXPECT_EQ(ReadBytes(Corrupt(file)), GetParam().bytes);
    EXPECT_EQ(ReadBytes(Corrupt(file, ".corrupt.1")), "second garbage");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainGarbageTest,
                         ::testing::Values(GarbageCase{"text", "\x01\x02 this is not JSON {{{"},
                                           GarbageCase{"array", "[1, 2, 3]"},
                                           GarbageCase{"empty", ""},
                                           GarbageCase{"zeros", std::string(64, '\0')},
                                           GarbageCase{"deep", std::string(100000, '[') + std::string(100000, ']')},
                                           GarbageCase{"deepObject", "{\"a\": " + std::string(100000, '[')}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PlainStoreFile, AStoreFileThatIsNoRegularFileIsMovedAsideUnread) {
    TempFolder folder;
    const auto fifo = folder / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto zero = folder / "zero.json";
    fs::create_symlink("/dev/zero", zero);
    for (const auto& file : {fifo, zero}) {
        LogCapture log;
        SettingsStore store(file);  // must neither wait for a writer nor read forever
        EXPECT_TRUE(log.Contains("not a regular file")) << file;
        EXPECT_TRUE(fs::exists(fs::symlink_status(Corrupt(file)))) << file;
        store.SetInt("lumiray music", 0);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(SettingsStore(file).GetInt("lumiray music", 1), 0);
    }
}

struct PartCase {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    std::vector<std::string> lost;
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

class PlainPartlyDamagedTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(PlainPartlyDamagedTest, KeepsTheReadableEntries) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    {
        SettingsStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetString("c", "tiga");
    }
    const std::string damaged = GetParam().damage(ReadBytes(file));
    WriteBytes(file, damaged);

    LogCapture log;
    {
        SettingsStore store(file);
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_EQ(ReadBytes(Corrupt(file)), damaged);
        const auto& lost = GetParam().lost;
        const auto isLost = [&](const char* k) { return std::find(lost.begin(), lost.end(), k) != lost.end(); };
        EXPECT_EQ(store.HasKey("a"), !isLost("a"));
        EXPECT_EQ(store.GetInt("b", -1), isLost("b") ? -1 : 2);
        EXPECT_EQ(store.GetString("c", "?"), isLost("c") ? "?" : "tiga");
    }
    // The readable part was written back: the next start is clean.
    log.Clear();
    SettingsStore reopened(file);
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_EQ(reopened.GetInt("a"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainPartlyDamagedTest,
    ::testing::Values(
        PartCase{"BrokenLine", [](const std::string& text) { return Replace(text, "{\"int\":2}", "{\"int\":2"); }, {"b"}},
        PartCase{"Truncated", [](const std::string& text) { return text.substr(0, text.find("tiga")); }, {"c"}},
        PartCase{"WrongType", [](const std::string& text) { return Replace(text, "{\"int\":2}", "{\"int\":\"dua\"}"); }, {"b"}},
        PartCase{"OutOfRange",
                 [](const std::string& text) { return Replace(text, "{\"int\":2}", "{\"int\":4294967296}"); }, {"b"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PlainStoreFile, AHandFormattedFileIsRead) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    WriteBytes(file, R"({
  "lumiray music": {
    "int": 0
  },
  "lumiray recovery left": { "float": 12.5 }
})");
    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("lumiray music", 1), 0);
    EXPECT_EQ(store.GetFloat("lumiray recovery left"), 12.5f);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(Corrupt(file)));
}

// ---- protected store ----

constexpr const char* kSecret = "build secret";

TEST(ProtectedStoreFile, HoldsNoValueInTheClear) {
    TempFolder folder;
    const auto file = folder / "protected.json";
    ProtectedStore store(file, kSecret);
    store.SetInt("lumiray coin", 987654);
    store.SetString("lumiray lastlogin", "rahasia 2025");
    const std::string text = ReadBytes(file);
    EXPECT_NE(text.find("lumiray coin"), std::string::npos);
    EXPECT_EQ(text.find("987654"), std::string::npos);
    EXPECT_EQ(text.find("rahasia"), std::string::npos);
}

struct TamperCase {
    const char* name;
    std::function<std::string(const std::string&)> tamper;
    std::vector<std::string> lost;
    bool keyNamed = true;  // the damaged entry's key can still be read and is named in a warning
    const char* secret = kSecret;
};

void PrintTo(const TamperCase& c, std::ostream* os) { *os << c.name; }

class ProtectedTamperTest : public ::testing::TestWithParam<TamperCase> {};

TEST_P(ProtectedTamperTest, DamagedEntriesReadAsAbsentAndTheRestSurvives) {
    const std::vector<std::pair<std::string, int>> values = {
        {"lumiray coin", 500}, {"lumiray energy", 5}, {"lumiray highscore", 1234}};
    TempFolder folder;
    const auto file = folder / "protected.json";
    {
        ProtectedStore store(file, kSecret);
        for (const auto& [k, v] : values) store.SetInt(k, v);
    }
    const std::string tampered = GetParam().tamper(ReadBytes(file));
    WriteBytes(file, tampered);

    const auto& lost = GetParam().lost;
    const auto isLost = [&](const std::string& k) { return std::find(lost.begin(), lost.end(), k) != lost.end(); };
    LogCapture log;
    {
        ProtectedStore store(file, GetParam().secret);
        for (const auto& [k, v] : values) {
            EXPECT_EQ(store.KeyExists(k), !isLost(k)) << k;
            EXPECT_EQ(store.GetInt(k, -7), isLost(k) ? -7 : v) << k;
            if (isLost(k) && GetParam().keyNamed) {
                EXPECT_TRUE(log.Contains("\"" + k + "\"")) << k;
            }
        }
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_EQ(ReadBytes(Corrupt(file)), tampered);
        store.SetInt("lumiray coin", 450);  // a lost key can be written again
    }
    log.Clear();
    ProtectedStore reopened(file, GetParam().secret);
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_EQ(reopened.GetInt("lumiray coin"), 450);
    EXPECT_EQ(reopened.KeyExists("lumiray energy"), !isLost("lumiray energy"));
}

std::string FlipOneCharacter(const std::string& text) {
    const std::string value = ValueOf(text, "lumiray coin");
    std::string edited = value;
    char& c = edited[edited.size() / 2];
    c = c == 'A' ? 'B' : 'A';
    return Replace(text, value, edited);
}

std::string SwapValues(const std::string& text) {
    const std::string coin = ValueOf(text, "lumiray coin");
    const std::string score = ValueOf(text, "lumiray highscore");
    return Replace(Replace(Replace(text, coin, "@@"), score, coin), "@@", score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectedTamperTest,
    ::testing::Values(
        TamperCase{"EditedByte", FlipOneCharacter, {"lumiray coin"}},
        TamperCase{"Truncated", [](const std::string& text) { return text.substr(0, text.find("lumiray highscore") + 25); },
                   {"lumiray highscore"}, false},
        TamperCase{"SwappedBetweenKeys", SwapValues, {"lumiray coin", "lumiray highscore"}},
        TamperCase{"NotBase64",
                   [](const std::string& text) { return Replace(text, ValueOf(text, "lumiray energy"), "9999"); },
                   {"lumiray energy"}},
        TamperCase{"OtherSecret", [](const std::string& text) { return text; },
                   {"lumiray coin", "lumiray energy", "lumiray highscore"}, true, "another secret"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace platform

// The hook after a durable write (the browser build copies its storage from there): called
// once per replaced file, never for a write that failed.
namespace {
int gAfterWrites = 0;
void CountAfterWrite() { ++gAfterWrites; }
}  // namespace

TEST(StoreFileAfterWrite, RunsAfterEachSuccessfulWriteOnly) {
    platform::testing::TempFolder dir("after-write");
    platform::store_file::SetAfterWrite(CountAfterWrite);
    gAfterWrites = 0;
    std::string error;
    EXPECT_TRUE(platform::store_file::WriteAtomic(dir.path() / "a.json", "{}\n", error));
    EXPECT_TRUE(platform::store_file::WriteAtomic(dir.path() / "a.json", "{\"k\": 1}\n", error));
    EXPECT_EQ(gAfterWrites, 2);
    // A folder where the file should be: the write fails and the hook stays silent.
    std::filesystem::create_directories(dir.path() / "b.json");
    EXPECT_FALSE(platform::store_file::WriteAtomic(dir.path() / "b.json", "{}\n", error));
    EXPECT_EQ(gAfterWrites, 2);
    platform::store_file::SetAfterWrite(nullptr);
    EXPECT_TRUE(platform::store_file::WriteAtomic(dir.path() / "a.json", "{}\n", error));
    EXPECT_EQ(gAfterWrites, 2);
}
