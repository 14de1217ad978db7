/*
 * Turns a JSON settings file into a ServerSettings value and passes the keys and the connection
 * string on as platform overrides. Load stops at the first problem and returns nothing with error
 * filled in, so a caller never gets half-read settings. Apply is a separate step and has to run
 * before any code that reads those overrides.
 */
#include "server/server_settings.h"

#include "platform/config/build_settings.h"
#include "platform/config/server_settings.h"
#include "platform/core/resources.h"

#include <nlohmann/json.hpp>

namespace Lumiray::Server {

namespace {

// A missing key is fine and leaves the default, but a key holding null or another type fails with
// out unchanged.
template <typename T>
bool Read(const nlohmann::json& object, const char* key, T& out, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;  // keeps the default
    try {
        out = it->template get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        error = std::string("\"") + key + "\" has the wrong type";
        return false;
    }
}

}  // namespace

std::optional<ServerSettings> ServerSettings::Load(const std::filesystem::path& file, std::string& error) {
    const auto text = platform::ReadFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        error = file.string() + " is not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = file.string() + " does not hold a JSON object";
        return std::nullopt;
    }
    ServerSettings s;
    // Without a "game" entry this is an empty object, so gameId stays 2 and apiKey stays empty.
    nlohmann::json game = j.value("game", nlohmann::json::object());
    if (!Read(j, "connectionString", s.connectionString, error) || !Read(j, "secretKey", s.secretKey, error) ||
        !Read(j, "encryptionKey", s.encryptionKey, error) || !Read(j, "questionCategories", s.questionCategories, error) ||
        !Read(j, "staleRequestSeconds", s.staleRequestSeconds, error) || !game.is_object() ||
        !Read(game, "gameId", s.gameId, error) || !Read(game, "apiKey", s.apiKey, error)) {
        // A failed Read has filled error by now; the is_object test writes nothing, so an empty
        // error points to it.
        if (error.empty()) error = "\"game\" is not an object";
        error = file.string() + ": " + error;
        return std::nullopt;
    }
    // There is at least one category: 0 or -3 in the file becomes 1.
    if (s.questionCategories < 1) s.questionCategories = 1;
    return s;
}

void ServerSettings::Apply() const {
    using platform::BuildSettings;
    // dump() adds quotes and escapes, so a key that itself holds a quote is still one valid JSON
    // string.
    BuildSettings::Override("backend.secretKey", nlohmann::json(secretKey).dump());
    BuildSettings::Override("backend.encryptionKey", nlohmann::json(encryptionKey).dump());
    // The server-side repository reads its database from the server settings.
    platform::ServerSettings::Override("connectionString", nlohmann::json(connectionString).dump());
}

}  // namespace Lumiray::Server
