// Damaged store files: garbage, broken or truncated lines, tampered protected entries. The
// readable part survives, a warning is logged, and the damaged file is kept aside unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/store/entry_cipher.h"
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
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    // The text then comes back unchanged and the test goes on, already marked as failed.
    EXPECT_NE(at, std::string::npos) << "no \"" << from << "\" in:\n" << text;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The quoted value on the line of key in a file written one entry per line.
std::string ValueOf(const std::string& text, const std::string& key) {
    // Matches the store's own layout literally, with one space after the colon and a string as the
    // value. An entry laid out otherwise is not found and gives an empty string.
    const auto line = text.find("\"" + key + "\": \"");
    if (line == std::string::npos) return {};
    // The searched text is the key plus five characters: one quote before it and quote, colon,
    // space, quote after it. For the 12 characters of "lumiray coin" the value starts 17 past the
    // match.
    const auto start = line + key.size() + 5;
    return text.substr(start, text.find('"', start) - start);
}

// ---- plain store ----

struct GarbageCase {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this overload through the argument's type and prints the short name in failure
// messages instead of a dump of the object's bytes.
void PrintTo(const GarbageCase& c, std::ostream* os) { *os << c.name; }

class PlainGarbageTest : public ::testing::TestWithParam<GarbageCase> {};

// Follows one damaged file through opening, a later save and a second damage. The capture has to
// exist before the store does, since the warning is expected from the constructor.
TEST_P(PlainGarbageTest, OpensEmptyAndKeepsTheFileAside) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    WriteBytes(file, GetParam().bytes);

    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_FALSE(store.HasKey("lumiray music"));
    EXPECT_EQ(ReadBytes(Corrupt(file)), GetParam().bytes);

    // The fallback of 1 differs from the stored 0, so the check on the next line fails if the
    // value never reached the disk.
    store.SetInt("lumiray music", 0);
    EXPECT_EQ(SettingsStore(file).GetInt("lumiray music", 1), 0);
    // Checked again after the save, which must replace only the store file and leave the kept copy
    // alone.
    EXPECT_EQ(ReadBytes(Corrupt(file)), GetParam().bytes);

    // A second damaged file does not replace the first kept copy.
    WriteBytes(file, "second garbage");
    SettingsStore again(file);
    EXPECT_EQ(ReadBytes(Corrupt(file)), GetParam().bytes);
    EXPECT_EQ(ReadBytes(Corrupt(file, ".corrupt.1")), "second garbage");
}

// An empty file counts as damaged, not as a new store. "array" is valid JSON but no object. The
// two deep cases nest 100000 levels, enough to exhaust the stack of a parser that recurses without
// a limit; "deepObject" puts the nesting inside an entry, so it is met only after the object has
// begun. The count constructor in "zeros" keeps the NUL bytes that a plain literal would lose.
INSTANTIATE_TEST_SUITE_P(Cases, PlainGarbageTest,
                         ::testing::Values(GarbageCase{"text", "\x01\x02 this is not JSON {{{"},
                                           GarbageCase{"array", "[1, 2, 3]"},
                                           GarbageCase{"empty", ""},
                                           GarbageCase{"zeros", std::string(64, '\0')},
                                           GarbageCase{"deep", std::string(100000, '[') + std::string(100000, ']')},
                                           GarbageCase{"deepObject", "{\"a\": " + std::string(100000, '[')}),
                         [](const auto& p) { return std::string(p.param.name); });

// Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never reaches
// an end, so the kind of file has to be known before any read. A mistake here shows as a hanging
// test, not a failed check.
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
        // symlink_status looks at the entry itself. For the zero case this asks whether the link
        // was moved, not whether its target exists.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Corrupt(file)))) << file;
        store.SetInt("lumiray music", 0);
        // The save must leave a new regular file under this name. Following the link here would
        // describe /dev/zero instead.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(SettingsStore(file).GetInt("lumiray music", 1), 0);
    }
}

// One way to damage a healthy file: damage receives the whole text and returns what is written
// back, and lost names the keys that must then read as absent.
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
        // The copy must equal the damaged text byte for byte, including the entries that could
        // still be read.
        EXPECT_EQ(ReadBytes(Corrupt(file)), damaged);
        const auto& lost = GetParam().lost;
        const auto isLost = [&](const char* k) { return std::find(lost.begin(), lost.end(), k) != lost.end(); };
        EXPECT_EQ(store.HasKey("a"), !isLost("a"));
        // A lost key must behave exactly like one never set: the getter returns the caller's
        // fallback, not zero or a half-parsed number.
        EXPECT_EQ(store.GetInt("b", -1), isLost("b") ? -1 : 2);
        EXPECT_EQ(store.GetString("c", "?"), isLost("c") ? "?" : "tiga");
    }
    // The readable part was written back: the next start is clean.
    log.Clear();
    // Without the clear, the warning from the first opening would still be in the capture and fail
    // the next check.
    SettingsStore reopened(file);
    EXPECT_FALSE(log.Contains("damaged"));
    // No case lists "a" as lost, so its value has to survive both the damage and the rewrite in
    // all of them.
    EXPECT_EQ(reopened.GetInt("a"), 1);
}

// Each edit hits one entry and must cost only that one. "BrokenLine" drops a closing brace in the
// middle, so reading has to resume at the next entry. "Truncated" cuts inside the value of "c" and
// relies on that entry being last in the file. "OutOfRange" stores 4294967296, which is 2^32: cut
// down to 32 bits it would pass as 0, so the range must be checked before narrowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainPartlyDamagedTest,
    ::testing::Values(
        PartCase{"BrokenLine", [](const std::string& text) { return Replace(text, "{\"int\":2}", "{\"int\":2"); }, {"b"}},
        PartCase{"Truncated", [](const std::string& text) { return text.substr(0, text.find("tiga")); }, {"c"}},
        PartCase{"WrongType", [](const std::string& text) { return Replace(text, "{\"int\":2}", "{\"int\":\"dua\"}"); }, {"b"}},
        PartCase{"OutOfRange",
                 [](const std::string& text) { return Replace(text, "{\"int\":2}", "{\"int\":4294967296}"); }, {"b"}}),
    [](const auto& p) { return std::string(p.param.name); });

// The reader must accept ordinary JSON layout, with an entry spread over several lines, and not
// only the one-entry-per-line form the stores write. Such a file is healthy: nothing is logged and
// no copy is kept.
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
    // 12.5 has an exact binary form, so comparing with == is reliable here.
    EXPECT_EQ(store.GetFloat("lumiray recovery left"), 12.5f);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(Corrupt(file)));
}

// ---- protected store ----

constexpr const char* kSecret = "build secret";

// Only values are hidden. Key names stay readable in the file, which is what lets a warning name
// the entry that was damaged.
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
    std::vector<std::string> restored;  // damaged or removed, back with the last saved value
    std::vector<std::string> lost;      // read as absent (the list of entries could not help)
    const char* expectLine;             // a warning that says what happened
    const char* secret = kSecret;
    bool namesDefault = true;           // a Get of a lost entry says it gives the default
};

void PrintTo(const TamperCase& c, std::ostream* os) { *os << c.name; }

class ProtectedTamperTest : public ::testing::TestWithParam<TamperCase> {};

// Whatever is done to the file, an entry is either back with its saved value (said in a
// warning) or absent (said in a warning, and again when a Get gives the default); the rest
// survives, and the damaged file is kept aside as it was.
TEST_P(ProtectedTamperTest, DamagedOrRemovedEntriesAreRestoredOrSaidToBeLost) {
    const std::vector<std::pair<std::string, int>> values = {
        {"lumiray coin", 0}, {"lumiray energy", 0}, {"lumiray highscore", 1234}};
    TempFolder folder;
    const auto file = folder / "protected.json";
    {
        ProtectedStore store(file, kSecret);
        for (const auto& [k, v] : values) store.SetInt(k, v);
    }
    const std::string tampered = GetParam().tamper(ReadBytes(file));
    WriteBytes(file, tampered);

    const auto in = [](const std::vector<std::string>& list, const std::string& k) {
        return std::find(list.begin(), list.end(), k) != list.end();
    };
    LogCapture log;
    {
        ProtectedStore store(file, GetParam().secret);
        EXPECT_TRUE(log.Contains(GetParam().expectLine));
        for (const auto& [k, v] : values) {
            const bool lost = in(GetParam().lost, k);
            EXPECT_EQ(store.KeyExists(k), !lost) << k;
            EXPECT_EQ(store.GetInt(k, 500), lost ? 500 : v) << k;
            if (in(GetParam().restored, k)) {
                EXPECT_TRUE(log.Contains("\"" + k + "\"")) << k;
            }
            if (lost && GetParam().namesDefault) {
                EXPECT_TRUE(log.Contains("\"" + k + "\" was lost to damage and reads as its default 500")) << k;
            }
        }
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_EQ(ReadBytes(Corrupt(file)), tampered);
        store.SetInt("lumiray coin", 450);  // a lost key can be written again
    }
    log.Clear();
    ProtectedStore reopened(file, GetParam().secret);
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_FALSE(log.Contains("list of entries"));
    EXPECT_EQ(reopened.GetInt("lumiray coin"), 450);
    EXPECT_EQ(reopened.KeyExists("lumiray energy"), !in(GetParam().lost, "lumiray energy"));
}

std::string FlipOneCharacter(const std::string& text, const std::string& key) {
    const std::string value = ValueOf(text, key);
    std::string edited = value;
    char& c = edited[edited.size() / 2];
    c = c == 'A' ? 'B' : 'A';
    return Replace(text, value, edited);
}

std::string SwapValues(const std::string& text) {
    const std::string coin = ValueOf(text, "lumiray coin");
    const std::string score = ValueOf(text, "lumiray highscore");
    // The placeholder keeps the two values apart, since Replace changes the first occurrence only.
    // With coin X and score Y the text goes from X..Y to @@..Y, then @@..X, then Y..X. Both values
    // are still genuine but stand under the wrong key, so a value has to be bound to its key to be
    // refused.
    return Replace(Replace(Replace(text, coin, "@@"), score, coin), "@@", score);
}

// The file without the lines of these keys.
std::string WithoutLines(std::string text, std::initializer_list<std::string> keys) {
    for (const auto& key : keys) {
        const auto at = text.find("\"" + key + "\": ");
        EXPECT_NE(at, std::string::npos) << key;
        if (at != std::string::npos) text.erase(at, text.find('\n', at) + 1 - at);
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectedTamperTest,
    ::testing::Values(
        TamperCase{"EditedByte", [](const std::string& text) { return FlipOneCharacter(text, "lumiray coin"); },
                   {"lumiray coin"}, {}, "failed its integrity check; its last saved value is kept"},
        TamperCase{"Truncated", [](const std::string& text) { return text.substr(0, text.find("lumiray highscore") + 25); },
                   {"lumiray highscore"}, {}, "its last saved value is kept"},
        TamperCase{"SwappedBetweenKeys", SwapValues, {"lumiray coin", "lumiray highscore"}, {},
                   "its last saved value is kept"},
        TamperCase{"NotBase64",
                   [](const std::string& text) { return Replace(text, ValueOf(text, "lumiray energy"), "9999"); },
                   {"lumiray energy"}, {}, "its last saved value is kept"},
        // Removing the coin line at 0 coins must not hand out the new player's coins again.
        TamperCase{"CoinLineRemoved", [](const std::string& text) { return WithoutLines(text, {"lumiray coin"}); },
                   {"lumiray coin"}, {}, "was removed; its last saved value is kept"},
        TamperCase{"EnergyLineRemoved", [](const std::string& text) { return WithoutLines(text, {"lumiray energy"}); },
                   {"lumiray energy"}, {}, "was removed; its last saved value is kept"},
        // With the list gone too the store cannot know the coins were ever written: it says so.
        TamperCase{"CoinAndListRemoved",
                   [](const std::string& text) { return WithoutLines(text, {"lumiray coin", ProtectedStore::kEntryListKey}); },
                   {}, {"lumiray coin"}, "has lost its list of entries", kSecret, false},
        TamperCase{"ListAndCoinDamaged",
                   [](const std::string& text) {
                       return FlipOneCharacter(FlipOneCharacter(text, ProtectedStore::kEntryListKey), "lumiray coin");
                   },
                   {}, {"lumiray coin"}, "list of entries in protected settings file"},
        TamperCase{"OtherSecret", [](const std::string& text) { return text; }, {},
                   {"lumiray coin", "lumiray energy", "lumiray highscore"}, "failed its integrity check",
                   "another secret"}),
    [](const auto& p) { return std::string(p.param.name); });

// A file of an earlier version (entries bound to their bare key names, no list) is read
// whole and gains a list, so a line removed from it later is noticed.
TEST(ProtectedStoreFile, AFileOfAnEarlierVersionIsReadAndGainsAList) {
    TempFolder folder;
    const auto file = folder / "protected.json";
    EntryCipher cipher(kSecret);
    const std::string coin = std::string(1, 'i') + std::string("\x58\x02\0\0", 4);  // 600
    const std::string energy = std::string(1, 'i') + std::string("\x03\0\0\0", 4);
    WriteBytes(file, "{\n\"lumiray coin\": \"" + crypto::Base64Encode(*cipher.Seal("lumiray coin", coin)) +
                         "\",\n\"lumiray energy\": \"" + crypto::Base64Encode(*cipher.Seal("lumiray energy", energy)) +
                         "\"\n}\n");
    LogCapture log;
    {
        ProtectedStore store(file, kSecret);
        EXPECT_EQ(store.GetInt("lumiray coin"), 600);
        EXPECT_EQ(store.GetInt("lumiray energy"), 3);
        EXPECT_FALSE(log.Contains("damaged"));
        EXPECT_TRUE(log.Contains("no list of entries yet"));
    }
    WriteBytes(file, WithoutLines(ReadBytes(file), {"lumiray coin"}));
    log.Clear();
    ProtectedStore store(file, kSecret);
    EXPECT_TRUE(log.Contains("was removed; its last saved value is kept"));
    EXPECT_EQ(store.GetInt("lumiray coin", 500), 600);
}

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
