// Connection: one open session with a MariaDB / MySQL server. Every command runs as a
// prepared statement with its values bound, never spliced into the text. Failures are
// results (Error: the server's or client's number and message); nothing throws. One
// thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/command.h"
#include "platform/db/connection_settings.h"
#include "platform/db/value.h"

struct st_mysql;

namespace platform::db {

struct Error {
    unsigned number = 0;  // 0 for a command the client refused before sending it
    std::string message;
};

struct ResultSet {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;

    // The column of that name (exact, else ignoring case), or -1.
    int ColumnIndex(std::string_view name) const;
};

struct ExecuteResult {
    std::uint64_t affectedRows = 0;  // rows matched, also when a row kept its values
    std::uint64_t lastInsertId = 0;
};

class Connection {
public:
    // Opens a session in utf8mb4; "affected rows" count matched rows.
    static std::unique_ptr<Connection> Open(const ConnectionSettings& settings, Error* error = nullptr);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::optional<ResultSet> Query(const Command& command, Error* error = nullptr);
    std::optional<ExecuteResult> Execute(const Command& command, Error* error = nullptr);

    // True for errors after which the session is gone (server gone away, connection lost).
    static bool IsConnectionLost(const Error& error);

private:
    explicit Connection(st_mysql* mysql) : _mysql(mysql) {}
    struct Statement;
    std::unique_ptr<Statement> Run(const Command& command, Error* error);

    st_mysql* _mysql;
};

}  // namespace platform::db
