// Behaviour both settings stores share: values of every type survive a reopen exactly, each
// change is on disk when the call returns, fallbacks, deletes and failed writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/log.h"
#include "platform/store/protected_store.h"
#include "platform/store/settings_store.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

// The two kinds give the typed tests one way to open either store, hiding that their constructors
// take different arguments.
struct PlainKind {
    using Store = SettingsStore;
    static std::unique_ptr<Store> Open(const std::filesystem::path& file) { return std::make_unique<Store>(file); }
};

struct ProtectedKind {
    using Store = ProtectedStore;
    static std::unique_ptr<Store> Open(const std::filesystem::path& file) {
        // The secret is fixed so that a second instance opened on the same file can read what the
        // first one wrote.
        return std::make_unique<Store>(file, "test secret");
    }
};

// Runs each test once per kind. Every call of Open makes a new instance on the same path, which is
// how the tests look at the disk instead of at memory. GoogleTest builds a fresh fixture for each
// test, so no two tests share a file.
template <typename Kind>
class StoreTest : public ::testing::Test {
protected:
    auto Open() { return Kind::Open(_folder / "store.json"); }
    std::filesystem::path file() const { return _folder / "store.json"; }
    TempFolder _folder;
};

using Kinds = ::testing::Types<PlainKind, ProtectedKind>;
TYPED_TEST_SUITE(StoreTest, Kinds);

// Comparing bit patterns tells -0 from 0, which == treats as equal.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Gives 0 when the file cannot be examined.
ino_t Inode(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Covers the values a text format loses most easily: range limits, signed zero, denormals,
// infinities, NaN, control characters and invalid UTF-8.
TYPED_TEST(StoreTest, EveryValueIsReadBackExactlyByAFreshInstance) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"lumiray coin", 500}, {"zero", 0}, {"minus", -1},
        {"min", std::numeric_limits<int>::min()}, {"max", std::numeric_limits<int>::max()}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"lumiray recovery left", 300.f}, {"tenth", 0.1f}, {"negative zero", -0.f},
        {"smallest", std::numeric_limits<float>::denorm_min()}, {"largest", FLT_MAX}, {"tiny", -FLT_MIN},
        {"inf", std::numeric_limits<float>::infinity()}, {"-inf", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()}, {"third", 1.f / 3.f}};
    // "nul" passes its length of 3 explicitly, because a plain literal would end at the NUL and
    // store just "a". The last entry puts quotes and a newline into the key, so keys need the same
    // escaping as values.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"lumiray lastlogin", "3/14/2025 7:05:09 PM"},
        {"empty", ""},
        {"indonesian", "Selesai! Paket ke-2 terbuka 😀"},
        {"escapes", "quote \" backslash \\ newline \n tab \t"},
        {"nul", std::string("a\0b", 3)},
        {"not utf-8", "\xff\xfe\x80 bytes"},
        {"kunci ü \"x\"\nline", "key with odd characters"}};

    auto writer = this->Open();
    for (const auto& [k, v] : ints) writer->SetInt(k, v);
    for (const auto& [k, v] : floats) writer->SetFloat(k, v);
    for (const auto& [k, v] : strings) writer->SetString(k, v);

    LogCapture log;
    auto reader = this->Open();  // the writer is still alive: nothing waits for a flush on exit
    // The fallback of 42 is not among the values, so a missing key cannot pass for a correct one.
    for (const auto& [k, v] : ints) EXPECT_EQ(reader->GetInt(k, 42), v) << k;
    for (const auto& [k, v] : floats) {
        // NaN compares unequal even to itself. The test asks only that a NaN comes back, not that
        // its bits are the same.
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(reader->GetFloat(k))) << k;
        } else {
            EXPECT_EQ(Bits(reader->GetFloat(k, 42.f)), Bits(v)) << k;
        }
    }
    for (const auto& [k, v] : strings) EXPECT_EQ(reader->GetString(k, "fallback"), v) << k;
    EXPECT_TRUE(log.Lines().empty());
    // A finished write leaves no temporary file beside the store.
    EXPECT_FALSE(std::filesystem::exists(this->_folder / "store.json.tmp"));
}

// Fallbacks must work on a store whose file does not exist yet as well as for keys that hold
// another type.
TYPED_TEST(StoreTest, MissingKeysAndOtherTypesGiveTheFallback) {
    auto store = this->Open();
    EXPECT_EQ(store->GetInt("lumiray energy", 5), 5);
    EXPECT_EQ(store->GetFloat("lumiray recovery left", 300.f), 300.f);
    EXPECT_EQ(store->GetString("lumiray lastlogin", "never"), "never");
    EXPECT_FALSE(store->HasKey("lumiray energy"));

    store->SetInt("key", 7);
    EXPECT_TRUE(store->HasKey("key"));
    // The int 7 is not converted to 7.0 or "7": a getter of another type treats the key as
    // missing, although HasKey still finds it.
    EXPECT_EQ(store->GetFloat("key", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("key", "x"), "x");

    store->SetString("key", "teks");  // another type replaces the value
    auto reopened = this->Open();
    EXPECT_EQ(reopened->GetInt("key", 9), 9);
    EXPECT_EQ(reopened->GetString("key"), "teks");
}

// Numbers must come out in their shortest form. 0.1f is really about 0.10000000149, but "0.1" is
// enough to read the same float back.
TYPED_TEST(StoreTest, ValuesReadAsText) {
    auto store = this->Open();
    store->SetInt("lumiray music", 1);
    store->SetInt("minus", -42);
    store->SetFloat("lumiray recovery left", 299.5f);
    store->SetFloat("tenth", 0.1f);
    store->SetString("lumiray lastlogin", "3/14/2025 7:05:09 PM");
    auto reopened = this->Open();
    EXPECT_EQ(reopened->ValueText("lumiray music"), "1");
    EXPECT_EQ(reopened->ValueText("minus"), "-42");
    EXPECT_EQ(reopened->ValueText("lumiray recovery left"), "299.5");
    EXPECT_EQ(reopened->ValueText("tenth"), "0.1");
    EXPECT_EQ(reopened->ValueText("lumiray lastlogin"), "3/14/2025 7:05:09 PM");
    // An absent key gives nullopt, so it stays distinct from a key that holds an empty string.
    EXPECT_EQ(reopened->ValueText("absent"), std::nullopt);
}

TYPED_TEST(StoreTest, DeletesReachTheDiskAtOnce) {
    auto store = this->Open();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.f);
    store->SetString("c", "3");

    store->DeleteKey("b");
    // Deleting an unknown key must leave the other entries alone.
    store->DeleteKey("never there");
    // The first store is still open here, so the deletion has to be on disk already and not wait
    // for its destructor.
    auto afterDelete = this->Open();
    EXPECT_TRUE(afterDelete->HasKey("a"));
    EXPECT_FALSE(afterDelete->HasKey("b"));
    EXPECT_EQ(afterDelete->GetString("c"), "3");

    store->DeleteAll();
    auto afterDeleteAll = this->Open();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(afterDeleteAll->HasKey(key)) << key;
}

// Uses the inode number to see whether a write took place. Unlike a timestamp, it does not depend
// on how fast the test runs: the old file still exists while its replacement is created, so the
// two cannot share a number.
TYPED_TEST(StoreTest, OnlyAChangedValueRewritesTheFile) {
    auto store = this->Open();
    store->SetInt("lumiray music", 1);
    store->SetFloat("f", 0.f);
    const ino_t before = Inode(this->file());  // every write renames a new file into place

    store->SetInt("lumiray music", 1);
    store->SetFloat("f", 0.f);
    EXPECT_EQ(Inode(this->file()), before);

    store->SetFloat("f", -0.f);  // equal as numbers, different as stored bits
    EXPECT_NE(Inode(this->file()), before);
    // The fallback is positive, so a missing value fails this check just as a lost sign does.
    EXPECT_TRUE(std::signbit(this->Open()->GetFloat("f", 1.f)));
}

TYPED_TEST(StoreTest, AFailedWriteIsLoggedKeptInMemoryAndRetried) {
    // A regular file where the store's folder should be makes every write fail, even as root.
    const auto blocker = this->_folder / "blocker";
    testing::WriteBytes(blocker, "not a folder");
    const auto file = blocker / "store.json";
    // Opening must succeed even though the path leads through a regular file; only the later save
    // is expected to complain.
    auto store = TypeParam::Open(file);

    LogCapture log;
    store->SetInt("lumiray coin", 600);
    EXPECT_TRUE(log.Contains("Cannot save"));
    // Memory keeps the new value although the disk refused it, so the running game goes on with
    // what it set.
    EXPECT_EQ(store->GetInt("lumiray coin"), 600);

    // Swapping the file for a folder of the same name makes the unchanged store path writable, as
    // if the fault had passed.
    std::filesystem::remove(blocker);
    std::filesystem::create_directory(blocker);
    store->SetInt("lumiray coin", 600);  // the same value, but the disk does not have it yet
    // A fresh instance proves that the skip for unchanged values did not apply: it must compare
    // with what was saved, not only with what is in memory.
    EXPECT_EQ(TypeParam::Open(file)->GetInt("lumiray coin"), 600);
}

}  // namespace
}  // namespace platform
