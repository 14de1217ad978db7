// Content: what the development server serves, read once from its content folder:
//   version/lumiray.xml                 the version-check file
//   news-server/lumiray/index.html      the news document (JSON)
//   news-server/lumiray/images/*        the news pictures
//   more-game-server/games.json         the maker's games ({"games": [...]}, each with "platforms")
//   more-game-server/icons/*            their icons
// In the documents "{base}" stands for the server's own root address, so pictures and icons
// point at wherever the server runs. Pictures are served from memory by exact name only.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Lumiray::Server {

struct StaticFile {
    std::string bytes;
    std::string mimeType;
};

class Content {
public:
    // nullopt with error set when a required file is missing or a document is not JSON.
    static std::optional<Content> Load(const std::filesystem::path& folder, const std::string& base, std::string& error);

    const std::string& versionFile() const { return _version; }
    const std::string& newsDocument() const { return _news; }
    // The list document for that game and platform: every other game offered on the platform;
    // {"error": 1, ...} for an unknown platform.
    std::string MoreGamesList(const std::string& gameId, const std::string& platform) const;
    // A picture by its path below the server's root ("/news-server/lumiray/images/x.svg").
    const StaticFile* File(const std::string& path) const;

private:
    std::string _version;
    std::string _news;
    nlohmann::json _games;
    std::map<std::string, StaticFile, std::less<>> _files;
};

}  // namespace Lumiray::Server
