// Protected values behave as plain ones and never hold their value in memory as it is.
#include "platform/store/protected_value.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <set>

namespace platform {
namespace {

// Looks for the pattern at each byte offset of the object itself, so an unaligned copy is found as
// well. Memory the object only points to is not searched, and an object smaller than the pattern
// gives false.
template <typename T>
bool BytesContain(const T& object, const void* pattern, size_t size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&object);
    for (size_t i = 0; i + size <= sizeof object; ++i) {
        if (std::memcmp(bytes + i, pattern, size) == 0) return true;
    }
    return false;
}

TEST(ProtectedValue, IntBehavesAsAPlainInt) {
    ProtectedInt coin = 500;
    coin += 100;
    coin -= 50;
    EXPECT_EQ(coin, 550);
    // The prefix forms return the new value and the postfix forms the old one: 550 becomes 551,
    // coin++ still yields 551 but leaves 552, and the two decrements bring it back to 550.
    EXPECT_EQ(++coin, 551);
    EXPECT_EQ(coin++, 551);
    EXPECT_EQ(coin, 552);
    EXPECT_EQ(--coin, 551);
    EXPECT_EQ(coin--, 551);
    EXPECT_EQ(coin * 2, 1100);
    EXPECT_TRUE(coin < 600 && 600 > coin && 550 == coin && coin != 549);

    // A copy must hold its own value: adding 1 to it gives 551 while coin stays 550.
    ProtectedInt copy = coin;
    copy += 1;
    EXPECT_EQ(coin, 550);
    EXPECT_EQ(copy, 551);
    EXPECT_NE(copy, coin);
    copy = coin;
    EXPECT_EQ(copy, coin);
    int plain = copy;
    EXPECT_EQ(plain, 550);
    EXPECT_EQ(ProtectedInt(), 0);

    ProtectedInt max = std::numeric_limits<int>::max();
    ++max;  // wraps instead of overflowing
    EXPECT_EQ(max, std::numeric_limits<int>::min());
}

TEST(ProtectedValue, BoolAndStringBehaveAsPlainValues) {
    ProtectedBool flag;
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_TRUE(flag);
    EXPECT_EQ(flag, true);
    ProtectedBool copy = flag;
    // The copy was taken while the flag was true and must not follow this change.
    flag = false;
    EXPECT_TRUE(copy);
    EXPECT_EQ(flag ? 1 : 0, 0);

    ProtectedString text = "Selesai!";
    EXPECT_EQ(text, "Selesai!");
    EXPECT_EQ(std::string(text), "Selesai!");
    text = std::string("Paket 2 😀");
    ProtectedString other = text;
    text = "";
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(other, std::string_view("Paket 2 😀"));
    EXPECT_EQ(other, ProtectedString("Paket 2 😀"));
    const std::string joined = std::string(other) + "!";
    EXPECT_EQ(joined, "Paket 2 😀!");
}

TEST(ProtectedValue, TheValueIsNotInMemoryAsItIs) {
    const int value = 0x5A17C0DE;
    std::set<std::string> seen;
    // The same value is stored 50 times and the raw bytes of each object are collected. One fixed
    // scramble would tend to give a single pattern; the limit of 45 leaves room for a few chance
    // repeats.
    for (int i = 0; i < 50; ++i) {
        ProtectedInt p = value;
        ASSERT_EQ(p, value);
        EXPECT_FALSE(BytesContain(p, &value, sizeof value));
        seen.insert(std::string(reinterpret_cast<const char*>(&p), sizeof p));
    }
    EXPECT_GT(seen.size(), 45u);  // a fresh mask each time, not one fixed scramble

    const char secret[] = "rahasia";  // short enough to sit inside the object itself
    ProtectedString s = secret;
    // sizeof counts the closing zero, so one is taken off to search for the seven letters alone.
    EXPECT_FALSE(BytesContain(s, secret, sizeof secret - 1));
    EXPECT_EQ(s, secret);
}

}  // namespace
}  // namespace platform
