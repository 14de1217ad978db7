// Server settings: what only the development server and the server-side data code read
// (the database connection string and its password), kept out of the client's assets.
//
// The file is server/settings.json at the top of the repository, a JSON object (keys in
// server/README.md):
//   connectionString   database of the server-side repository:
//                      "Server=…;Port=…;Database=…;Uid=…;Pwd=…" (also "Socket=…", "SslMode=…", "SslCa=…")
// It is found as $LUMIRAY_SERVER_SETTINGS, else server/settings.json beside or one folder
// above the executable's folder, else ./server/settings.json. A missing or broken file, a
// missing key or a value of the wrong type gives the caller's default and one log line
// naming the file or key; values themselves are never logged. Thread-safe.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class ServerSettings {
public:
    static std::string String(std::string_view key, std::string_view fallback = {});
    // The file that is read (see above).
    static std::filesystem::path File();
    // Reads this file from now on (empty: the default search again).
    static void SetFile(std::filesystem::path file);
    // Replaces one value for this process (tests, tools); valueJson is a JSON value.
    static void Override(std::string_view key, std::string_view valueJson);
    static void ClearOverrides();
};

}  // namespace platform
