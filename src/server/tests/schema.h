// Applies server/schema.sql to a scratch database, statement by statement.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/db/tests/test_database.h"

namespace lumiray::testing {

// Only lines that start with "--" are skipped as comments; the others are collected until one ends
// in a semicolon.
inline void ApplyServerSchema(ScratchDatabase& db) {
    std::ifstream in(std::string(LUMIRAY_SOURCE_DIR) + "/server/schema.sql");
    ASSERT_TRUE(in) << "server/schema.sql is missing";
    std::string line, statement;
    while (std::getline(in, line)) {
        if (line.rfind("--", 0) == 0) continue;
        statement += line + "\n";
        // The text now ends in ";" and the added line feed, so two pop_back calls leave the bare
        // statement: "USE x;\n" becomes "USE x".
        if (!line.empty() && line.back() == ';') {
            statement.pop_back();
            statement.pop_back();
            db.Exec(statement);
            statement.clear();
        }
    }
}

}  // namespace lumiray::testing
