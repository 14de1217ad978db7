/*
 * Turns a JSON object of find parameters into one SELECT command with bound values.
 * BuildFindCommand checks the overall shape and drives a Builder, which produces the pieces of
 * text and binds their values into the command it holds. The pieces are joined only once all of
 * them have succeeded. Markers are numbered by one running count, so the order in which pieces are
 * built decides their names. A failed piece is nullopt, and its reason waits in the Builder until
 * it is copied to the caller.
 */
#include "serverdata/find_query.h"

#include "platform/core/ascii.h"
#include "platform/core/log.h"

#include <charconv>
#include <vector>

namespace OrvexStudio::Vexa::Core::Repository {

namespace {

using platform::AsciiLower;
using platform::db::Command;
using platform::db::Value;

// Strips spaces only; a tab or line break stays and makes a flag or number unreadable.
std::string Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// State of one query while it is built. param is held by reference, and the pointers from Get
// point into it, so it must outlive the Builder.
struct Builder {
    const FindParam& param;
    Command command;
    std::string error;
    // Shared by all groups and never reset, which keeps marker names unique within the query.
    int n = 0;

    // Keeps the first reason only, since BuildFindCommand goes on evaluating some keys after one
    // has failed: with a bad limit and a bad offset, the limit is reported.
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    // A key set to null counts as absent. The lookup also works when param itself is null, because
    // find on a non-object gives end().
    const FindParam* Get(const char* key) const {
        auto it = param.find(key);
        return it == param.end() || it->is_null() ? nullptr : &*it;
    }

    std::optional<Value> ToValue(const FindParam& v, const std::string& what) {
        if (v.is_null()) return Value();
        if (v.is_boolean()) return Value(std::int64_t{v.get<bool>() ? 1 : 0});
        // Must come before the integer test, which is true for unsigned numbers as well. A number
        // above INT64_MAX is bound as its decimal text instead of wrapping to a negative one.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(INT64_MAX)) return Value(std::to_string(u));
            return Value(static_cast<std::int64_t>(u));
        }
        if (v.is_number_integer()) return Value(v.get<std::int64_t>());
        if (v.is_number_float()) return Value(v.get<double>());
        if (v.is_string()) {
            auto text = v.get<std::string>();
            return Value(std::move(text));
        }
        Fail("the value of " + what + " is a list or an object, not a single value");
        return std::nullopt;
    }

    // Absent or null is false; true / false or their text in any case.
    std::optional<bool> Flag(const char* key) {
        const FindParam* v = Get(key);
        // Numbers are not taken as flags: 1 ends in the error below.
        if (!v) return false;
        if (v->is_boolean()) return v->get<bool>();
        if (v->is_string()) {
            const std::string text = AsciiLower(Trimmed(v->get<std::string>()));
            if (text == "true") return true;
            if (text == "false") return false;
        }
        Fail(std::string("\"") + key + "\" is neither true nor false");
        return std::nullopt;
    }

    // Absent or null is 0.
    std::optional<std::int64_t> Number(const char* key) {
        const FindParam* v = Get(key);
        if (!v) return 0;
        if (v->is_number_integer()) {
            // An unsigned number too large for int64 is capped, not refused; the same number given
            // as text is out of range for from_chars and fails.
            if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
                return INT64_MAX;
            return v->get<std::int64_t>();
        }
        if (v->is_string()) {
            const std::string text = Trimmed(v->get<std::string>());
            std::int64_t out = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
            if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return out;
        }
        Fail(std::string("\"") + key + "\" is not a whole number");
        return std::nullopt;
    }

    // One bound parameter for value, named after the column and the running count.
    std::optional<std::string> Bind(const std::string& column, const FindParam& value) {
        auto v = ToValue(value, "column " + column);
        if (!v) return std::nullopt;
        // The count separates uses of the same column: where_greater and where_less both on one
        // column, with no other entries, give the suffixes _0 and _1.
        const std::string name = Command::MarkerName(column) + "_" + std::to_string(n++);
        command.Set(name, std::move(*v));
        return "@" + name;
    }

    // The entries of one where group, each "`c` op @c_N", joined by joiner.
    std::optional<std::string> Group(const char* key, const char* op, const char* joiner) {
        const FindParam* group = Get(key);
        // Empty text means no condition, whereas nullopt means failure; callers depend on the
        // difference.
        if (!group) return std::string();
        if (!group->is_object()) {
            Fail(std::string("\"") + key + "\" is not a set of column values");
            return std::nullopt;
        }
        std::string text;
        for (auto it = group->begin(); it != group->end(); ++it) {
            auto marker = Bind(it.key(), it.value());
            if (!marker) return std::nullopt;
            if (!text.empty()) text += joiner;
            text += Command::QuoteIdentifier(it.key()) + " " + op + " " + *marker;
        }
        return text;
    }

    std::optional<std::string> WhereIn() {
        const FindParam* in = Get("where_in");
        if (!in) return std::string();
        if (!in->is_object() || !in->contains("field") || !in->contains("array")) {
            Fail("\"where_in\" needs both \"field\" and \"array\"");
            return std::nullopt;
        }
        // Indexing a const JSON object needs the key to exist, so the contains checks above have
        // to run first.
        const FindParam& field = (*in)["field"];
        const FindParam& array = (*in)["array"];
        if (!field.is_string() || !array.is_array()) {
            Fail("\"where_in\" needs a column name in \"field\" and a list in \"array\"");
            return std::nullopt;
        }
        const std::string column = field.get<std::string>();
        if (array.empty()) return std::string("FALSE");  // IN () of nothing: no row matches
        std::string list;
        for (const auto& value : array) {
            auto marker = Bind(column, value);
            if (!marker) return std::nullopt;
            if (!list.empty()) list += ", ";
            list += *marker;
        }
        return Command::QuoteIdentifier(column) + " IN (" + list + ")";
    }

    std::optional<std::string> Ordering() {
        const FindParam* order = Get("order");
        // An empty "order" object gives way to "order_by", but an "order" of the wrong type does
        // not and fails below.
        if (!order || (order->is_object() && order->empty())) order = Get("order_by");
        if (!order) return std::string();
        if (!order->is_object()) {
            Fail("\"order\" is not a set of column directions");
            return std::nullopt;
        }
        std::string text;
        for (auto it = order->begin(); it != order->end(); ++it) {
            std::string direction = "ASC";
            const FindParam& v = it.value();
            const std::string given = v.is_string() ? AsciiLower(Trimmed(v.get<std::string>())) : std::string();
            // Null or blank text means ascending without a message. Any other unknown direction, a
            // number included, is logged and also sorts ascending, so a bad direction does not
            // fail the query.
            const bool unset = v.is_null() || (v.is_string() && given.empty());
            if (given == "desc") {
                direction = "DESC";
            } else if (given != "asc" && !unset) {
                platform::Log::Out("Find: the order of column " + it.key() + " is neither ASC nor DESC; ascending is used");
            }
            if (!text.empty()) text += ", ";
            text += Command::QuoteIdentifier(it.key()) + " " + direction;
        }
        return text.empty() ? text : "ORDER BY " + text;
    }
};

}  // namespace

// Takes limit first, the reverse of GetAll. Values below 1 count as unset, so GetAll's default of
// offset 0 and limit -1 adds no text.
std::string LimitText(std::int64_t limit, std::int64_t offset) {
    std::string text;
    if (limit >= 1) text = "LIMIT " + std::to_string(limit);
    if (offset >= 1) {
        if (text.empty()) text = "LIMIT 18446744073709551615";
        text += " OFFSET " + std::to_string(offset);
    }
    return text;
}

// error may be null and is written only on failure.
std::optional<Command> BuildFindCommand(std::string_view tableName, const FindParam& param, std::string* error) {
    Builder b{param, Command(), "", 0};
    auto fail = [&]() -> std::optional<Command> {
        if (error) *error = b.error;
        return std::nullopt;
    };
    if (!param.is_object() && !param.is_null()) {
        b.Fail("the find parameters are not a set of keys");
        return fail();
    }

    std::string columns = "*";
    if (const FindParam* select = b.Get("select")) {
        if (!select->is_array()) {
            b.Fail("\"select\" is not a list of column names");
            return fail();
        }
        std::string list;
        for (const auto& c : *select) {
            if (!c.is_string()) {
                b.Fail("\"select\" holds something that is not a column name");
                return fail();
            }
            if (!list.empty()) list += ", ";
            list += platform::db::Command::QuoteIdentifier(c.get<std::string>());
        }
        // An empty "select" list keeps the star.
        if (!list.empty()) columns = list;
    }

    // The groups take their numbers first; where_in continues the count but leads the text.
    auto where = b.Group("where", "=", " AND ");
    // Each step runs only if the one before it succeeded, so a failure anywhere leaves in empty
    // and the single test below covers all five.
    auto greater = where ? b.Group("where_greater", ">=", " AND ") : std::nullopt;
    auto less = greater ? b.Group("where_less", "<=", " AND ") : std::nullopt;
    auto any = less ? b.Group("where_or", "=", " OR ") : std::nullopt;
    auto in = any ? b.WhereIn() : std::nullopt;
    if (!in) return fail();
    std::string condition;
    // AND binds tighter than OR, so the where_or group needs its parentheses: a in where with b
    // and c in where_or gives `a` = @a_0 AND (`b` = @b_1 OR `c` = @c_2).
    for (const std::string& part : {*in, *where, *greater, *less, any->empty() ? *any : "(" + *any + ")"}) {
        if (part.empty()) continue;
        if (!condition.empty()) condition += " AND ";
        condition += part;
    }

    auto random = b.Flag("random");
    // "rand" is read only when "random" is absent or false.
    if (random && !*random) random = b.Flag("rand");
    // The ordering is checked even when random order will replace it, so a malformed "order" still
    // fails the query.
    auto ordering = b.Ordering();
    auto limit = b.Number("limit");
    auto offset = b.Number("offset");
    auto lock = b.Flag("lock_flag");
    auto share = b.Flag("lock_share_flag");
    if (!random || !ordering || !limit || !offset || !lock || !share) return fail();

    std::string text = "SELECT " + columns + " FROM " + platform::db::Command::QuoteIdentifier(tableName);
    if (!condition.empty()) text += " WHERE " + condition;
    const std::string order = *random ? "ORDER BY RAND()" : *ordering;
    if (!order.empty()) text += " " + order;
    if (const std::string l = LimitText(*limit, *offset); !l.empty()) text += " " + l;
    // The two locking clauses exclude each other: with both flags set, neither is added.
    if (*lock && !*share) text += " FOR UPDATE";
    if (*share && !*lock) text += " LOCK IN SHARE MODE";
    b.command.SetText(std::move(text));
    return std::move(b.command);
}

}  // namespace OrvexStudio::Vexa::Core::Repository
