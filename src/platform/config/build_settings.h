// Build settings: values that differ between builds and deployments (server addresses,
// keys shared with the backend), read from JSON files under assets/Config/.
//
// A key is "<file>.<path>": the first part names assets/Config/<file>.json, the rest is a
// dotted path of object members inside it ("backend.userData.serverUrl").
//
// assets/Config/backend.json (the shipped file holds development values; a deployment
// replaces the file with its own):
//   backend.secretKey           checksum key shared with the backend (32 chars: A-Z a-z 0-9 + - _)
//   backend.encryptionKey       AES-256 key shared with the backend (32 ASCII chars, same kind)
//   (the database connection string is a server setting: platform/config/server_settings.h)
//   backend.userData.serverUrl  root address of the user-data server, no trailing "/"
//   backend.game.gameId         the game's id on the backend (integer)
//   backend.game.apiKey         the game's API key on the backend (32 letters and digits)
//
// assets/Config/game.json (the client's build settings; development values):
//   game.version.name, game.version.bundleCode   the running build's version label and number
//   game.packageName                              the game's store package name
//   game.googlePlaystoreLink                      the game's store page (market: or https:)
//   game.servers.probe                            connectivity probe address (status 200 = online)
//   game.servers.versionFile                      the version-check XML file
//   game.servers.newsHost, moreGamesHost, formHost  roots of the news, more-games and form servers
//
// assets/Config/sample.json (the MySQL sample scene):
//   sample.connectionString   its database: "Server=…;Database=…;User ID=…;Password=…;Pooling=true"
//
// A missing or broken file, a missing key or a value of the wrong type gives the caller's
// default and one log line naming the file or key; values themselves are never logged.
// Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class BuildSettings {
public:
    static std::string String(std::string_view key, std::string_view fallback = {});
    static std::int64_t Int(std::string_view key, std::int64_t fallback = 0);
    static double Double(std::string_view key, double fallback = 0.0);
    static bool Bool(std::string_view key, bool fallback = false);

    // Replaces one value for this process (tests, tools) without touching the file;
    // valueJson is a JSON value ("\"text\"", "2", "true").
    static void Override(std::string_view key, std::string_view valueJson);
    static void ClearOverrides();
    // Forgets the cached files so the next read loads them again.
    static void Reload();
};

}  // namespace platform
