/*
 * Checks how find parameters, written as JSON, become a SELECT command, and which reason is given
 * when they are refused. These tests compare statement text and bound values and need no database.
 * The paging helper LimitText and the two-level MultiKeyDictionary are covered at the end.
 */
#include "platform/core/log.h"
#include "serverdata/find_query.h"
#include "serverdata/multi_key_dictionary.h"

#include <gtest/gtest.h>

using OrvexStudio::Vexa::Core::MultiKeyDictionary;
using OrvexStudio::Vexa::Core::Repository::BuildFindCommand;
using OrvexStudio::Vexa::Core::Repository::FindParam;
using OrvexStudio::Vexa::Core::Repository::LimitText;
using platform::db::Value;

namespace {

// A refused command is recorded as a failure together with its reason and gives empty text, so a
// loop over cases carries on with the next one.
std::string Text(const char* json, const char* table = "t") {
    std::string error;
    auto c = BuildFindCommand(table, FindParam::parse(json), &error);
    EXPECT_TRUE(c) << json << ": " << error;
    return c ? c->text() : "";
}

}  // namespace

// Parameters are numbered in the order where, where_greater, where_less, where_or, where_in,
// whatever their order in the JSON, while the text puts the IN condition first. In the third case
// a to e take 0 to 4, so the list of f gets @f_5 and @f_6 although it stands at the front.
TEST(FindQuery, KeysBuildTheQueryText) {
    // Rules the cases fix: the greater and less keys include the bound; an empty IN list becomes
    // FALSE, as SQL has no empty list; a filled order wins over order_by, and random wins over
    // both; the two lock flags together cancel each other. A limit of 0 or less means no limit,
    // but MySQL has no OFFSET without LIMIT, so an offset alone gets the largest 64-bit number as
    // its limit.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "SELECT * FROM `t`"},
        {R"({"where": {"a": 1, "b": 2}, "where_greater": {"c": 5}})",
         "SELECT * FROM `t` WHERE `a` = @a_0 AND `b` = @b_1 AND `c` >= @c_2"},
        {R"({"where_or": {"d": 4, "e": "x"}, "where_less": {"c": 3}, "where_in": {"field": "f", "array": [7, 8]},
             "where_greater": {"b": 2}, "where": {"a": 1}})",
         "SELECT * FROM `t` WHERE `f` IN (@f_5, @f_6) AND `a` = @a_0 AND `b` >= @b_1 AND `c` <= @c_2 AND (`d` = @d_3 OR `e` = @e_4)"},
        {R"({"where_or": {"d": 4}})", "SELECT * FROM `t` WHERE (`d` = @d_0)"},
        {R"({"where": {}, "where_or": {}})", "SELECT * FROM `t`"},
        {R"({"where_in": {"field": "f", "array": []}, "where": {"a": 1}})", "SELECT * FROM `t` WHERE FALSE AND `a` = @a_0"},
        {R"({"select": ["a", "b`c"]})", "SELECT `a`, `b``c` FROM `t`"},
        {R"({"select": []})", "SELECT * FROM `t`"},
        {R"({"order": {"a": "desc", "b": " ASC "}})", "SELECT * FROM `t` ORDER BY `a` DESC, `b` ASC"},
        {R"({"order": {}, "order_by": {"c": "Desc"}})", "SELECT * FROM `t` ORDER BY `c` DESC"},
        {R"({"order": {"a": "asc"}, "order_by": {"c": "desc"}})", "SELECT * FROM `t` ORDER BY `a` ASC"},
        {R"({"order": {"a": "asc"}, "random": "TRUE"})", "SELECT * FROM `t` ORDER BY RAND()"},
        {R"({"random": "false", "rand": true})", "SELECT * FROM `t` ORDER BY RAND()"},
        {R"({"random": "true", "rand": "false"})", "SELECT * FROM `t` ORDER BY RAND()"},
        {R"({"random": false, "order": {"a": null}})", "SELECT * FROM `t` ORDER BY `a` ASC"},
        {R"({"limit": 10, "offset": 20})", "SELECT * FROM `t` LIMIT 10 OFFSET 20"},
        {R"({"limit": "5", "offset": 0})", "SELECT * FROM `t` LIMIT 5"},
        {R"({"limit": -1, "offset": 3})", "SELECT * FROM `t` LIMIT 18446744073709551615 OFFSET 3"},
        {R"({"limit": 0})", "SELECT * FROM `t`"},
        {R"({"lock_flag": "True"})", "SELECT * FROM `t` FOR UPDATE"},
        {R"({"lock_share_flag": true})", "SELECT * FROM `t` LOCK IN SHARE MODE"},
        {R"({"lock_flag": true, "lock_share_flag": "true"})", "SELECT * FROM `t`"},
        {R"({"lock_flag": "false"})", "SELECT * FROM `t`"},
        {R"({"where": {"a": 1}, "order": {"a": "desc"}, "limit": 1, "offset": 2, "lock_flag": true, "select": ["a"]})",
         "SELECT `a` FROM `t` WHERE `a` = @a_0 ORDER BY `a` DESC LIMIT 1 OFFSET 2 FOR UPDATE"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(Text(json), expected) << json;
    // In an identifier a backtick is doubled. In a parameter name such characters become $ and
    // their hex code: the backtick is 60 and the space 20, so the column x`y z is bound as
    // x$60y$20z_0.
    EXPECT_EQ(Text(R"({"where": {"x`y z": 1}})", "odd`tbl"), "SELECT * FROM `odd``tbl` WHERE `x``y z` = @x$60y$20z_0");
}

TEST(FindQuery, EveryValueIsBoundUnderItsName) {
    // The values cover the awkward kinds: SQL in a string, null, a fraction, a boolean, text that
    // looks like a parameter name, and a number too large for a signed 64-bit integer.
    auto c = BuildFindCommand("t", FindParam::parse(R"({"where": {"a": "x' OR '1'='1", "n": null},
        "where_greater": {"f": 1.5, "b": true}, "where_in": {"field": "g", "array": ["@a_0", 18446744073709551615]}})"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text(), "SELECT * FROM `t` WHERE `g` IN (@g_4, @g_5) AND `a` = @a_0 AND `n` = @n_1 AND `f` >= @f_2 AND `b` >= @b_3");
    EXPECT_EQ(c->text().find("OR '1'"), std::string::npos);
    // The names are looked up without the @. True is bound as the integer 1, null as an empty
    // Value, and the oversized number as text, which keeps its digits exact.
    const std::pair<const char*, Value> bound[] = {
        {"a_0", Value(std::string("x' OR '1'='1"))}, {"n_1", Value()}, {"f_2", Value(1.5)},
        {"b_3", Value(std::int64_t{1})}, {"g_4", Value(std::string("@a_0"))},
        {"g_5", Value(std::string("18446744073709551615"))}};
    for (const auto& [name, value] : bound) {
        ASSERT_NE(c->Find(name), nullptr) << name;
        EXPECT_EQ(*c->Find(name), value) << name;
    }
    auto positional = c->ToPositional();
    ASSERT_TRUE(positional);
    // One value per placeholder: a, n, f, b and two for g. The string "@a_0" is a value and adds
    // none.
    EXPECT_EQ(positional->values.size(), 6u);
}

// A key of the wrong shape stops the whole command instead of being ignored, since a dropped
// condition would widen the result. The reason is compared word for word, so a changed message
// needs a change here too.
TEST(FindQuery, MisshapenKeysAreRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"where": "a = 1"})", "\"where\" is not a set of column values"},
        {R"({"where_or": [1]})", "\"where_or\" is not a set of column values"},
        {R"({"where": {"a": [1, 2]}})", "the value of column a is a list or an object, not a single value"},
        {R"({"where_in": {"field": "f"}})", "\"where_in\" needs both \"field\" and \"array\""},
        {R"({"where_in": {"field": 3, "array": [1]}})", "\"where_in\" needs a column name in \"field\" and a list in \"array\""},
        {R"({"limit": "ten"})", "\"limit\" is not a whole number"},
        {R"({"offset": 1.5})", "\"offset\" is not a whole number"},
        {R"({"lock_flag": "yes"})", "\"lock_flag\" is neither true nor false"},
        {R"({"random": 1})", "\"random\" is neither true nor false"},
        {R"({"select": "a"})", "\"select\" is not a list of column names"},
        {R"({"order": "a desc"})", "\"order\" is not a set of column directions"},
        {"[1]", "the find parameters are not a set of keys"},
    };
    for (const auto& [json, why] : cases) {
        // Fresh for each case, so a reason left by an earlier one cannot match.
        std::string error;
        EXPECT_FALSE(BuildFindCommand("t", FindParam::parse(json), &error)) << json;
        EXPECT_EQ(error, why) << json;
    }
    platform::LogCapture log;
    // An unknown direction is not refused: the command is still built with ascending order, and a
    // log line says so.
    EXPECT_EQ(Text(R"({"order": {"a": "sideways"}})"), "SELECT * FROM `t` ORDER BY `a` ASC");
    EXPECT_TRUE(log.Contains("Find: the order of column a is neither ASC nor DESC; ascending is used"));
}

TEST(FindQuery, LimitTextCoversOffsetWithoutLimit) {
    EXPECT_EQ(LimitText(10, 20), "LIMIT 10 OFFSET 20");
    EXPECT_EQ(LimitText(-1, 0), "");
    EXPECT_EQ(LimitText(0, 20), "LIMIT 18446744073709551615 OFFSET 20");
    EXPECT_EQ(LimitText(3, -4), "LIMIT 3");
}

TEST(MultiKeyDictionary, IndexCreatesInnerDictionariesAndContainsKeyCreatesNothing) {
    MultiKeyDictionary<std::string, int, std::string> d;
    EXPECT_FALSE(d.ContainsKey("a", 1));
    // Shows that the failed lookup did not insert "a", as indexing would have done.
    EXPECT_TRUE(d.empty());
    d["a"][1] = "one";
    EXPECT_TRUE(d.ContainsKey("a", 1));
    EXPECT_FALSE(d.ContainsKey("a", 2));
    EXPECT_TRUE(d["b"].empty());  // a new first key gets an empty inner dictionary, kept
    // Just "a" and "b"; the lookups in between added no key.
    EXPECT_EQ(d.size(), 2u);
    // With one key the outer entry is enough, even though its inner dictionary is empty.
    EXPECT_TRUE(d.ContainsKey("b"));
    EXPECT_FALSE(d.ContainsKey("b", 1));
}
