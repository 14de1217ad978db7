// ServerSettings: what the development server reads from its settings file (server/settings.json):
// the database connection string, the keys shared with the client, the game's id and API key,
// the number of question categories and how old a request id may be. Secrets are never logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Lumiray::Server {

struct ServerSettings {
    std::string connectionString;
    std::string secretKey;
    std::string encryptionKey;
    std::int64_t gameId = 2;
    std::string apiKey;
    int questionCategories = 8;
    int staleRequestSeconds = 600;

    // nullopt with error set when the file cannot be read or holds a value of the wrong type.
    static std::optional<ServerSettings> Load(const std::filesystem::path& file, std::string& error);
    // Hands the keys and the connection string to the backend library (its Config reads
    // them from the build settings).
    void Apply() const;
};

}  // namespace Lumiray::Server
