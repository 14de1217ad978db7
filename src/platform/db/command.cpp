/*
 * Keeps named parameters in a list and rewrites SQL text into the positional form a prepared
 * statement takes. The rewrite is one left-to-right scan: quoted spans, comments and system
 * variables are copied whole, and each marker outside them becomes "?" while its value is looked
 * up and appended. Text and values therefore stay in the same order. Names are stored without
 * their prefix, so storing and looking up must strip it the same way. The two static helpers build
 * names and identifiers and use no object state.
 */
#include "platform/db/command.h"

#include "platform/core/ascii.h"

namespace platform::db {

namespace {

// Strips one prefix character at most. The result is a view into the caller's text and lives no
// longer than that.
std::string_view Bare(std::string_view name) {
    if (!name.empty() && (name.front() == '@' || name.front() == '?')) name.remove_prefix(1);
    return name;
}

bool NameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

}  // namespace

Command& Command::Set(std::string_view name, Value value) {
    const std::string_view bare = Bare(name);
    for (auto& [n, v] : _parameters) {
        // The comparison is exact, so "Id" and "id" become two separate parameters.
        if (n == bare) {
            v = std::move(value);
            return *this;
        }
    }
    _parameters.emplace_back(std::string(bare), std::move(value));
    return *this;
}

// The exact pass runs first, so with both "Id" and "id" set each finds its own value; "ID" then
// takes whichever was added first. The pointer refers into the vector, and a later Set may
// invalidate it.
const Value* Command::Find(std::string_view name) const {
    const std::string_view bare = Bare(name);
    for (const auto& [n, v] : _parameters)
        if (n == bare) return &v;
    for (const auto& [n, v] : _parameters)
        if (EqualIgnoringCase(n, bare)) return &v;
    return nullptr;
}

std::optional<Command::Positional> Command::ToPositional(std::string* error) const {
    Positional out;
    const std::string_view s = _text;
    out.text.reserve(s.size());
    std::size_t i = 0;
    // Copies a quoted span starting at i (quote q); a doubled quote stays inside it, and in
    // string literals a backslash escapes the next character.
    auto copyQuoted = [&](char q) {
        out.text += s[i++];
        while (i < s.size()) {
            const char c = s[i];
            // Stepping over both characters keeps an escaped quote, as in 'a\'b', from ending the
            // span. Backtick identifiers have no such escape.
            if (c == '\\' && q != '`' && i + 1 < s.size()) {
                out.text += s.substr(i, 2);
                i += 2;
                continue;
            }
            out.text += c;
            ++i;
            if (c == q) {
                if (i < s.size() && s[i] == q) {
                    out.text += s[i++];
                    continue;
                }
                return;
            }
        }
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\'' || c == '"' || c == '`') {
            copyQuoted(c);
        } else if ((c == '-' && i + 2 < s.size() && s[i + 1] == '-' && (s[i + 2] == ' ' || s[i + 2] == '\t')) || c == '#') {
            // The newline is left for the next round, which copies it as plain text, so the
            // comment still ends where it did.
            const std::size_t end = s.find('\n', i);
            const std::size_t stop = end == std::string_view::npos ? s.size() : end;
            out.text += s.substr(i, stop - i);
            i = stop;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const std::size_t end = s.find("*/", i + 2);
            const std::size_t stop = end == std::string_view::npos ? s.size() : end + 2;
            out.text += s.substr(i, stop - i);
            i = stop;
        } else if (c == '@' && i + 1 < s.size() && s[i + 1] == '@') {
            std::size_t j = i + 2;
            while (j < s.size() && (NameChar(s[j]) || s[j] == '.')) ++j;
            out.text += s.substr(i, j - i);
            i = j;
        } else if ((c == '@' || c == '?') && i + 1 < s.size() && NameChar(s[i + 1])) {
            std::size_t j = i + 1;
            while (j < s.size() && NameChar(s[j])) ++j;
            const std::string_view name = s.substr(i + 1, j - i - 1);
            const Value* value = Find(name);
            if (!value) {
                if (error) *error = "Parameter '" + std::string(s.substr(i, j - i)) + "' must be defined.";
                return std::nullopt;
            }
            out.text += '?';
            // A name used twice is pushed twice: "a=@x OR b=@x" becomes "a=? OR b=?" with two
            // values.
            out.values.push_back(*value);
            i = j;
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

std::string Command::MarkerName(std::string_view name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            out += static_cast<char>(c);
        } else {
            // "$" is itself escaped, to "$24", so a literal "$2D" in a name cannot be mistaken for
            // an escaped "-": "a-b" gives "a$2Db".
            out += '$';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string Command::QuoteIdentifier(std::string_view name) {
    std::string out = "`";
    for (char c : name) {
        if (c == '`') out += '`';
        out += c;
    }
    out += '`';
    return out;
}

}  // namespace platform::db
