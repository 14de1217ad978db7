/*
 * Turns downloaded JSON text into news pages and game lists, and supplies the request, the client
 * and the error text used for downloads. Both parsers pass through ParseObject and then copy typed
 * values out one by one; the first malformed entry they meet refuses the whole document. The error
 * string is written only when nullopt is returned. One client, built at its first use, serves all
 * callers, so its time-outs are shared state.
 */
#include "online/online_feed.h"

#include "platform/system/address.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Orvex::Lumiray::Feed {

namespace {

using nlohmann::json;

// Leaves out untouched on failure. A value such as 3.0 is a float to the parser and is refused,
// and 2147483648, one past the int range, is refused instead of being narrowed.
bool IntegerOf(const json& page, const char* key, int& out) {
    auto it = page.find(key);
    if (it == page.end() || !it->is_number_integer()) return false;
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool StringOf(const json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<json> ParseObject(std::string_view text, std::string& error) {
    // Checked before parsing, so an oversized text costs no parsing work. Exactly 1048576 bytes
    // still passes.
    if (text.size() > kMaxDocumentBytes) {
        error = "the document is larger than " + std::to_string(kMaxDocumentBytes) + " bytes";
        return std::nullopt;
    }
    // The last argument turns the parser's exceptions off; a syntax error comes back as a
    // discarded value, which the next test catches.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "the document is not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "the document is not a JSON object";
        return std::nullopt;
    }
    return document;
}

// Checks length and characters only: "a_b.c2" passes, "my-game" fails on the hyphen.
bool IsPackageName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'))
            return false;
    return true;
}

}  // namespace

std::optional<std::vector<NewsData>> ParseNews(std::string_view text, std::string& error) {
    auto document = ParseObject(text, error);
    if (!document) return std::nullopt;
    auto news = document->find("news");
    if (news == document->end() || !news->is_array()) {
        error = "no \"news\" array";
        return std::nullopt;
    }
    std::vector<NewsData> pages;
    pages.reserve(std::min(news->size(), kMaxPages));
    for (std::size_t i = 0; i < news->size() && i < kMaxPages; ++i) {
        const json& page = (*news)[i];
        int id = 0, type = 0;
        std::string image, link;
        // One bad page refuses the document, but only the first kMaxPages entries are looked at,
        // so a malformed entry at index 200 goes unnoticed.
        if (!page.is_object() || !IntegerOf(page, "id", id) || !IntegerOf(page, "type", type) ||
            !StringOf(page, "image_url", image) || !StringOf(page, "link_url_android", link)) {
            error = "page " + std::to_string(i) + " lacks an integer id or type, or a string image_url or link_url_android";
            return std::nullopt;
        }
        std::string why;
        // A refused link costs the page its link, not its place in the list; the reason in why is
        // dropped on purpose of no error being reported.
        if (!link.empty() && !platform::ResolveAddress(link, why)) link.clear();
        pages.emplace_back(id, type, std::move(image), std::move(link));
    }
    return pages;
}

std::optional<GamesList> ParseMoreGames(std::string_view text, std::string& error) {
    auto document = ParseObject(text, error);
    if (!document) return std::nullopt;
    GamesList list;
    if (!IntegerOf(*document, "error", list.error)) {
        error = "no integer \"error\"";
        return std::nullopt;
    }
    // An error reported by the server is still a successful read: the caller gets the number and
    // no games, and "data" is not examined.
    if (list.error != 0) return list;
    auto data = document->find("data");
    if (data == document->end() || !data->is_array()) {
        error = "no \"data\" array";
        return std::nullopt;
    }
    // The limit counts accepted games, not entries. With 3 skipped names among the first 103
    // entries, the loop runs on through index 102 to reach 100 games.
    for (std::size_t i = 0; i < data->size() && list.games.size() < kMaxGames; ++i) {
        const json& game = (*data)[i];
        std::string v[6];
        const char* keys[6] = {"name", "desc", "banner_url", "icon_url", "game_id", "package_name"};
        bool ok = game.is_object();
        // The keys stand in the order of the MoreGamesData constructor's arguments, and v[5] must
        // stay the package name for the test below.
        for (int k = 0; ok && k < 6; ++k) ok = StringOf(game, keys[k], v[k]);
        if (!ok) {
            error = "game " + std::to_string(i) + " lacks one of its six string values";
            return std::nullopt;
        }
        if (!IsPackageName(v[5])) continue;
        list.games.emplace_back(v[0], v[1], v[2], v[3], v[4], v[5]);
    }
    return list;
}

// A missing answer is tested first because the status only means something once one was received.
// A 404 gives "HTTP/1.1 404 " followed by the server's reason.
std::string DownloadError(const platform::HttpResponse& response) {
    if (!response.received) return response.error.empty() ? "no answer" : response.error;
    if (response.status < 200 || response.status > 299)
        return "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason;
    return {};
}

// Sets only the address and the size limit; the time-outs come from the client that sends the
// request.
platform::OutgoingRequest FeedGet(const std::string& url, std::size_t maxBytes) {
    platform::OutgoingRequest get;
    get.url = url;
    get.maxBodyBytes = maxBytes;
    return get;
}

namespace {
platform::Http& Client() {
    static platform::Http* client = [] {
        auto* c = new platform::Http();  // never destroyed: workers use it until the exit
        c->connectTimeout = std::chrono::milliseconds(5000);
        c->timeout = std::chrono::milliseconds(20000);
        return c;
    }();
    return *client;
}
}  // namespace

const platform::Http& FeedClient() { return Client(); }

// Changes the one shared client, so the form's POST is affected as well as the feeds.
void SetFeedTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds whole) {
    Client().connectTimeout = connect;
    Client().timeout = whole;
}

}  // namespace Orvex::Lumiray::Feed
