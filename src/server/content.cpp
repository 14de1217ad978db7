/*
 * Loads the content folder into memory once and answers requests from that copy. Load reads three
 * required documents, puts the server's address into two of them, checks their JSON and then
 * gathers the pictures under their request paths. The const lookups afterwards read only this
 * memory, so a change on disk shows only after another Load.
 */
#include "server/content.h"

#include "platform/core/resources.h"

namespace Lumiray::Server {

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not expanded again. from must not be empty, as an empty string matches at every
// position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string MimeType(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".svg") return "image/svg+xml";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

}  // namespace

std::optional<Content> Content::Load(const std::filesystem::path& folder, const std::string& base, std::string& error) {
    Content c;
    auto version = platform::ReadFile(folder / "version/lumiray.xml");
    auto news = platform::ReadFile(folder / "news-server/lumiray/index.html");
    auto games = platform::ReadFile(folder / "more-game-server/games.json");
    if (!version || !news || !games) {
        error = "the content folder " + folder.string() + " lacks version/lumiray.xml, news-server/lumiray/index.html "
                "or more-game-server/games.json";
        return std::nullopt;
    }
    c._version = *version;
    c._news = ReplaceAll(*news, "{base}", base);
    try {
        // Checked after the replacement and kept as text, since the news is served as it stands;
        // games.json is parsed because MoreGamesList filters it. A missing "games" key throws as
        // well and ends in the catch below.
        if (!nlohmann::json::accept(c._news)) throw std::runtime_error("the news document is not JSON");
        c._games = nlohmann::json::parse(ReplaceAll(*games, "{base}", base)).at("games");
        if (!c._games.is_array()) throw std::runtime_error("\"games\" is not an array");
    } catch (const std::exception& e) {
        error = "a content document is broken: " + std::string(e.what());
        return std::nullopt;
    }
    for (const char* dir : {"news-server/lumiray/images", "more-game-server/icons"}) {
        std::error_code ec;
        // With ec set, a missing picture folder gives an empty loop and no error, so pictures are
        // optional.
        for (const auto& entry : std::filesystem::directory_iterator(folder / dir, ec)) {
            if (!entry.is_regular_file()) continue;
            std::string path = "/";
            path.append(dir).append("/").append(entry.path().filename().string());
            if (auto bytes = platform::ReadFile(entry.path())) c._files[path] = StaticFile{*bytes, MimeType(entry.path())};
        }
    }
    return c;
}

std::string Content::MoreGamesList(const std::string& gameId, const std::string& platform) const {
    nlohmann::json data = nlohmann::json::array();
    bool known = false;
    for (const auto& game : _games) {
        const auto platforms = game.value("platforms", nlohmann::json::array());
        bool offered = false;
        for (const auto& p : platforms)
            if (p.is_string() && p.get<std::string>() == platform) offered = true;
        // Noted before the asking game is skipped: if that game is the only one for the platform,
        // the answer is error 0 with an empty list, not "unknown platform".
        known = known || offered;
        if (!offered || game.value("package_name", "") == gameId) continue;  // not the asking game itself
        nlohmann::json entry;
        for (const char* key : {"name", "desc", "banner_url", "icon_url", "game_id", "package_name"})
            entry[key] = game.value(key, "");
        data.push_back(std::move(entry));
    }
    if (!known) return nlohmann::json{{"error", 1}, {"message", "unknown platform"}}.dump();
    return nlohmann::json{{"error", 0}, {"data", std::move(data)}}.dump();
}

const StaticFile* Content::File(const std::string& path) const {
    auto it = _files.find(path);
    return it == _files.end() ? nullptr : &it->second;
}

}  // namespace Lumiray::Server
