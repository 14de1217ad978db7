// Command: SQL text with named parameters ("@name", or "?name") and their values, the way
// callers write it; ToPositional turns it into the "?" markers and value list that a
// prepared statement binds. Values never become part of the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/value.h"

namespace platform::db {

class Command {
public:
    Command() = default;
    explicit Command(std::string text) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // Adds a parameter, or replaces the value of one of the same name. A leading "@" or
    // "?" of the name is optional.
    Command& Set(std::string_view name, Value value);
    // The value of that parameter, or null when there is none.
    const Value* Find(std::string_view name) const;
    const std::vector<std::pair<std::string, Value>>& parameters() const { return _parameters; }

    struct Positional {
        std::string text;           // every marker replaced by "?"
        std::vector<Value> values;  // one per marker, in text order
    };
    // A marker is "@" or "?" followed by letters, digits, "_" or "$"; markers inside quoted
    // text, quoted identifiers and comments, and "@@" system variables, are left alone. A
    // name matches exactly, else ignoring case. nullopt with error set when a marker names
    // no parameter.
    std::optional<Positional> ToPositional(std::string* error = nullptr) const;

    // name as a marker name: letters, digits and "_" kept, every other byte written as "$"
    // and two hex digits (so different names stay different).
    static std::string MarkerName(std::string_view name);
    // A quoted identifier: `name` with every backtick inside doubled.
    static std::string QuoteIdentifier(std::string_view name);

private:
    std::string _text;
    std::vector<std::pair<std::string, Value>> _parameters;
};

}  // namespace platform::db
