// RepositoryCore: what every repository shares whatever its model: the table, the one
// connection (opened from Config::ConnectionString() on first use, kept until closed), and
// running commands with the error lines of the repository on standard output.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/connection.h"

namespace OrvexStudio::Vexa::Core::Repository {

class RepositoryCore {
public:
    explicit RepositoryCore(std::string tableName) : TableName(std::move(tableName)) {}
    virtual ~RepositoryCore() { CloseConnection(); }
    RepositoryCore(const RepositoryCore&) = delete;
    RepositoryCore& operator=(const RepositoryCore&) = delete;

    const std::string TableName;

    // True when a connection is held or could be opened; otherwise "Error Connection: …".
    bool StartConnection();
    void CloseConnection();
    // Transactions are not implemented.
    void StartTransaction() {}
    bool EndTransaction() { return true; }

protected:
    // The command's rows, or nullopt after the line "<prefix><message> (<number>)".
    std::optional<platform::db::ResultSet> Select(const platform::db::Command& command, std::string_view prefix);
    std::optional<platform::db::ExecuteResult> Run(const platform::db::Command& command, std::string_view prefix);
    static void Report(std::string_view prefix, const platform::db::Error& error);
    std::string QuotedTable() const { return platform::db::Command::QuoteIdentifier(TableName); }

    std::unique_ptr<platform::db::Connection> _conn;

private:
    void AfterError(std::string_view prefix, const platform::db::Error& error);
};

}  // namespace OrvexStudio::Vexa::Core::Repository
