// Where and as whom to connect, read from a connection string of "key=value" pairs
// separated by ";" ("Server=db;Port=3306;Database=user_gatherer;Uid=app;Pwd=…"). Keys are
// case-insensitive, values may be quoted with ' or ". Understood: Server / Host / Data
// Source, Port, Database / Initial Catalog, Uid / User Id / User / Username, Pwd / Password,
// Socket / Unix Socket (a Unix socket path; also Protocol=unix with the path in Server).
// TLS: SslMode = None | Preferred (the default: TLS when the server offers it) | Required
// (no connection without TLS) | VerifyCA (also the server's certificate must chain to SslCa
// or a CA in SslCaPath) | VerifyFull (also its name must be the server's); SslCert and
// SslKey give a client certificate. Other keys (Pooling, …) are accepted and ignored.
// Without a socket the connection is TCP to Server:Port.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform::db {

enum class SslMode { None, Preferred, Required, VerifyCA, VerifyFull };

struct ConnectionSettings {
    std::string host = "localhost";
    unsigned port = 3306;
    std::string user;
    std::string password;
    std::string database;
    std::string socket;
    std::chrono::seconds connectTimeout{10};
    // Waiting for the server's answer (a lock wait included) or for a write to go out.
    std::chrono::seconds readWriteTimeout{60};
    SslMode sslMode = SslMode::Preferred;
    std::string sslCa, sslCaPath, sslCert, sslKey;  // files (sslCaPath: a folder of CA certificates)

    // nullopt with error set (never quoting the string: it holds the password) when a pair
    // has no "=", the port is not a number, SslMode is not one of the above or a Verify
    // mode has no SslCa or SslCaPath.
    static std::optional<ConnectionSettings> Parse(std::string_view connectionString, std::string* error = nullptr);
};

}  // namespace platform::db
