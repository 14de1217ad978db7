// The SQL tests' database: the throwaway server that scripts/with-mariadb starts (found
// through LUMIRAY_TEST_MARIADB_SOCKET / _USER / _PASSWORD) and a fresh database per test,
// dropped afterwards. Without the server the tests skip and say why.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/db/connection.h"

namespace lumiray::testing {

inline std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Empty when the test server is there; otherwise why the SQL tests skip.
inline std::string MariaDbSkipReason() {
    if (std::string missing = Env("LUMIRAY_TEST_MARIADB_MISSING"); !missing.empty())
        return "SQL tests skipped: " + missing;
    if (Env("LUMIRAY_TEST_MARIADB_SOCKET").empty())
        return "SQL tests skipped: no test server; run them as scripts/with-mariadb <build dir> ctest …";
    return "";
}

#define LUMIRAY_REQUIRE_MARIADB()                                                         \
    do {                                                                                  \
        if (std::string reason = ::lumiray::testing::MariaDbSkipReason(); !reason.empty()) \
            GTEST_SKIP() << reason;                                                       \
    } while (0)

inline platform::db::ConnectionSettings TestServerSettings(const std::string& database = "") {
    platform::db::ConnectionSettings s;
    s.socket = Env("LUMIRAY_TEST_MARIADB_SOCKET");
    s.user = Env("LUMIRAY_TEST_MARIADB_USER");
    s.password = Env("LUMIRAY_TEST_MARIADB_PASSWORD");
    s.database = database;
    return s;
}

// A database of its own for one test (tests run in parallel processes).
class ScratchDatabase {
public:
    ScratchDatabase() {
        static std::atomic<int> counter{0};
        name = "lumiray_t" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        platform::db::Error error;
        _admin = platform::db::Connection::Open(TestServerSettings(), &error);
        if (!_admin) {
            ADD_FAILURE() << "cannot reach the test server: " << error.message << " (" << error.number << ")";
            return;
        }
        Exec("DROP DATABASE IF EXISTS `" + name + "`");
        Exec("CREATE DATABASE `" + name + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
        Exec("USE `" + name + "`");
    }
    ~ScratchDatabase() {
        if (_admin) Exec("DROP DATABASE IF EXISTS `" + name + "`");
    }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    bool ok() const { return _admin != nullptr; }
    // A statement on this database that must succeed.
    void Exec(const std::string& sql) {
        platform::db::Error error;
        if (!_admin || !_admin->Execute(platform::db::Command(sql), &error))
            ADD_FAILURE() << sql << ": " << error.message << " (" << error.number << ")";
    }
    platform::db::Connection& admin() { return *_admin; }
    std::string ConnectionString() const {
        auto s = TestServerSettings(name);
        return "Socket='" + s.socket + "';Database=" + name + ";Uid=" + s.user + ";Pwd='" + s.password + "'";
    }

    std::string name;

private:
    std::unique_ptr<platform::db::Connection> _admin;
};

}  // namespace lumiray::testing
