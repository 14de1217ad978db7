/*
 * Checks the random helpers and the callback list, the latter through the order in which callbacks
 * run. The plain functions write to g_calls, so a test clears it before it raises.
 */
#include "backend/core/callback_list.h"
#include "backend/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using OrvexStudio::Vexa::Core::CallbackList;
using OrvexStudio::Vexa::Core::Utils::Random;

TEST(Random, StringsUseTheFlaggedAlphabetsInOrder) {
    // The type is a sum of flags: 7 is 1 + 2 + 4, and 9 is 1 + 8.
    EXPECT_EQ(Random::AllowedChars(7), "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Random::AllowedChars(9), "1234567890!#$%^&*_+=/,.<>;:");
    EXPECT_EQ(Random::AllowedChars(0), "");
    for (int type = 0; type < 16; ++type) EXPECT_EQ(Random::GeRandomString(type, 0), "") << type;
    EXPECT_EQ(Random::GeRandomString(0, 5), "");   // empty alphabet
    EXPECT_EQ(Random::GeRandomString("ab", -1), "");
    // With 2000 draws from 17 symbols, missing one of them is practically impossible, so each must
    // appear.
    std::string s = Random::GeRandomString(Random::StringTypeSymbolic, 2000);
    ASSERT_EQ(s.size(), 2000u);
    EXPECT_EQ(std::set<char>(s.begin(), s.end()).size(), Random::SymbolicChars.size());
    EXPECT_EQ(Random::GeRandomString("q", 3), "qqq");
}

TEST(Random, RangesStayInsideTheirBounds) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_TRUE(v >= 3 && v < 6);
        seen.insert(v);
        float f = Random::Range(1.0f, 1.5f);
        ASSERT_TRUE(f >= 1.0f && f < 1.5f);
        double d = Random::Range(-2.0, -1.0);
        ASSERT_TRUE(d >= -2.0 && d < -1.0);
    }
    // 3, 4 and 5 must all turn up, while the upper bound 6 must not.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

namespace {
std::string g_calls;
void A(int v) { g_calls += 'A'; g_calls += std::to_string(v); }
void B(int v) { g_calls += 'B'; g_calls += std::to_string(v); }
// A plain function cannot capture the list, so RemovesItself reaches it through this pointer,
// which the test has to set first.
CallbackList<int>* g_list = nullptr;
void RemovesItself(int) {
    g_calls += "R";
    g_list->Remove(&RemovesItself);
}
}  // namespace

TEST(CallbackList, RemovesTheLastOccurrenceAndRaisesOverASnapshot) {
    CallbackList<int> list;
    g_list = &list;
    g_calls.clear();
    list += &A;
    list += &B;
    list += &A;
    list -= &A;  // the second A goes
    list.Raise(1);
    EXPECT_EQ(g_calls, "A1B1");

    g_calls.clear();
    list.Clear();
    list += &RemovesItself;
    list += &RemovesItself;
    int seen = 0;
    auto token = list.AddCallable([&](int v) { seen += v; });
    list.Raise(2);  // both copies run although each removes one
    EXPECT_EQ(g_calls, "RR");
    EXPECT_EQ(seen, 2);
    // Each run removed one copy, so only the lambda is left, and its token removes that.
    EXPECT_EQ(list.size(), 1u);
    list.RemoveCallable(token);
    EXPECT_TRUE(list.empty());
    list.Remove(&A);  // absent: nothing happens
    list.Raise(3);
}
