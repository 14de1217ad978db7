// The documents of the maker's news and more-games servers, read with a real JSON parser
// (escapes decoded) and strict about types: "id" and "type" integers, every address a string.
// A document that cannot be read gives nullopt and the reason; nothing throws.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.h"

namespace platform {
struct PixelBuffer;
}

namespace Orvex::Lumiray {

// One news page (NewsRequest.NewsData).
class NewsData {
public:
    NewsData() = default;
    NewsData(int idnum, int typenum, std::string imageUrl, std::string url)
        : _id(idnum), _type(typenum), _imageUrl(std::move(imageUrl)), _linkUrl(std::move(url)) {}
    int id() const { return _id; }
    int type() const { return _type; }
    const std::string& imageUrl() const { return _imageUrl; }
    const std::string& linkUrl() const { return _linkUrl; }

private:
    int _id = 0;
    int _type = 0;
    std::string _imageUrl;
    std::string _linkUrl;
};

// One of the maker's games (MoreGamesRequest.MoreGamesData).
class MoreGamesData {
public:
    MoreGamesData() = default;
    MoreGamesData(std::string name, std::string desc, std::string banner, std::string icon, std::string gameId,
                  std::string packageName)
        : _name(std::move(name)), _desc(std::move(desc)), _bannerUrl(std::move(banner)), _iconUrl(std::move(icon)),
          _gameId(std::move(gameId)), _packageName(std::move(packageName)) {}
    const std::string& Name() const { return _name; }
    const std::string& Desc() const { return _desc; }
    const std::string& BannerUrl() const { return _bannerUrl; }
    const std::string& IconUrl() const { return _iconUrl; }
    const std::string& GameId() const { return _gameId; }
    const std::string& PackageName() const { return _packageName; }

private:
    std::string _name, _desc, _bannerUrl, _iconUrl, _gameId, _packageName;
};

namespace Feed {

constexpr std::size_t kMaxDocumentBytes = 1u << 20;  // news document and games list
constexpr std::size_t kMaxPages = 200;               // news pages read; later ones are left out
constexpr std::size_t kMaxGames = 100;

// {"news": [{"id": int, "type": int, "image_url": string, "link_url_android": string}, ...]}.
// A link that the system would not open (only http, https and market are) is dropped, so
// the page shows no check-now button for it.
std::optional<std::vector<NewsData>> ParseNews(std::string_view text, std::string& error);

struct GamesList {
    int error = 0;                    // the document's "error"; the list is empty unless 0
    std::vector<MoreGamesData> games;
};
// {"error": int, "data": [{"name", "desc", "banner_url", "icon_url", "game_id", "package_name"}, ...]}.
// A game whose package name is not a store package name is left out.
std::optional<GamesList> ParseMoreGames(std::string_view text, std::string& error);

// What went wrong with a download, or empty when it delivered a 2xx answer.
std::string DownloadError(const platform::HttpResponse& response);

// A GET for a feed document or picture with its limits: time-outs and the largest answer.
platform::OutgoingRequest FeedGet(const std::string& url, std::size_t maxBytes);
// The client the feeds and the form share (connect within 5 s, whole answer within 20 s,
// so no request of theirs stays loading for ever).
const platform::Http& FeedClient();
// Other limits for that client (tests with servers that never answer).
void SetFeedTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds whole);

}  // namespace Feed

}  // namespace Orvex::Lumiray
