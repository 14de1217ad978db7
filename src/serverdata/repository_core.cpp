/*
 * Keeps one database connection for a repository and sends its commands through it. Select and Run
 * first call StartConnection, which returns at once when _conn is set; a failed command goes to
 * AfterError, which logs it and drops the connection if the server ended the session. The caller
 * sees an empty optional either way and the reason is in the log.
 */
#include "serverdata/repository_core.h"

#include "backend/core/config.h"
#include "platform/core/log.h"

namespace OrvexStudio::Vexa::Core::Repository {

using platform::db::Error;

void RepositoryCore::Report(std::string_view prefix, const Error& error) {
    platform::Log::Out(std::string(prefix) + error.message + " (" + std::to_string(error.number) + ")");
}

bool RepositoryCore::StartConnection() {
    if (_conn) return true;
    Error error;
    std::string why;
    auto settings = platform::db::ConnectionSettings::Parse(Config::ConnectionString(), &why);
    if (!settings) {
        // A parse failure carries no server error number, so 0 is passed and the line ends in
        // "(0)".
        Report("Error Connection: ", Error{0, why});
        return false;
    }
    _conn = platform::db::Connection::Open(*settings, &error);
    if (!_conn) {
        Report("Error Connection: ", error);
        return false;
    }
    return true;
}

void RepositoryCore::CloseConnection() { _conn.reset(); }

void RepositoryCore::AfterError(std::string_view prefix, const Error& error) {
    Report(prefix, error);
    // A session the server dropped is let go, so the next operation connects afresh.
    if (platform::db::Connection::IsConnectionLost(error)) _conn.reset();
}

std::optional<platform::db::ResultSet> RepositoryCore::Select(const platform::db::Command& command,
                                                              std::string_view prefix) {
    // StartConnection has already logged the reason, so the prefix is not used here.
    if (!StartConnection()) return std::nullopt;
    Error error;
    auto rows = _conn->Query(command, &error);
    if (!rows) AfterError(prefix, error);
    return rows;
}

std::optional<platform::db::ExecuteResult> RepositoryCore::Run(const platform::db::Command& command,
                                                               std::string_view prefix) {
    if (!StartConnection()) return std::nullopt;
    Error error;
    auto result = _conn->Execute(command, &error);
    if (!result) AfterError(prefix, error);
    return result;
}

}  // namespace OrvexStudio::Vexa::Core::Repository
