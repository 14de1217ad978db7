/*
 * Downloads the news document and the more-games list, each followed by its pictures, without
 * blocking a frame. Both Download coroutines fetch and parse their document, store the list, then
 * await FetchPicture for one entry after another, so list and pictures share their indices.
 * _isLoaded is set last on each way out. Readers therefore wait for IsLoaded and then test whether
 * the optional list is there, since the list is stored before its pictures have arrived.
 */
#include "online/news_request.h"

#include "platform/config/build_settings.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/render/picture_decode.h"

namespace Orvex::Lumiray {

namespace {

constexpr const char* kDefaultHost = "http://127.0.0.1:8780";

// Downloads one picture; null (after the log line prefix + error) when it fails or is not a picture.
platform::Routine FetchPicture(std::string url, const char* logPrefix, Texture& out) {
    // out is a reference held across frames, so the caller must keep its target alive and in place
    // until this routine ends; url is a copy for the same reason.
    auto task = Feed::FeedClient().SendAsync(Feed::FeedGet(url, platform::kMaxPictureBytes));
    while (!task->IsDone()) co_await platform::NextFrame{};
    std::string error = Feed::DownloadError(task->Response());
    if (error.empty()) {
        // The decoder writes its reason into the same string, so one log line below serves both a
        // failed download and an undecodable body.
        out = platform::DecodePicture(task->Response().body, &error);
        if (out) co_return;
    }
    out = nullptr;
    platform::Log::Info(std::string(logPrefix) + error);
}

}  // namespace

// ---- NewsRequest

NewsRequest::NewsRequest()
    : ServerLink(platform::BuildSettings::String("game.servers.newsHost", kDefaultHost) + kNewsPath) {}

// Logs at each call without an instance, so code that polls every frame uses Live instead.
NewsRequest* NewsRequest::Instance() {
    if (!_instance) platform::Log::Info("News Request is null");
    return _instance.get();
}

platform::Routine NewsRequest::Download() {
    const std::string doneLine = "Done loading news request...\nNews Name: " + node().name();
    auto task = Feed::FeedClient().SendAsync(Feed::FeedGet(ServerLink, Feed::kMaxDocumentBytes));
    while (!task->IsDone()) co_await platform::NextFrame{};
    if (std::string error = Feed::DownloadError(task->Response()); !error.empty()) {
        // The address tells this line from the more-games request's, which fails alike offline.
        platform::Log::Info("WWW Error: " + error + " (" + ServerLink + ")");
        platform::Log::Info(doneLine);
        _isLoaded = true;
        co_return;
    }
    std::string why;
    auto pages = Feed::ParseNews(task->Response().body, why);
    if (!pages) {
        // Loaded without a list: the menu must not wait for news that will never come.
        platform::Log::Warning("News document unreadable: " + why);
        _isLoaded = true;
        co_return;
    }
    NewsDatas = std::move(*pages);
    // Sized in full before the first download, so the element handed to FetchPicture does not
    // move. With three pages and a failed second picture the result is picture, null, picture.
    NewsImages.assign(NewsDatas->size(), nullptr);
    for (std::size_t i = 0; i < NewsDatas->size(); ++i) {
        co_await FetchPicture((*NewsDatas)[i].imageUrl(), "WWW Image Error: ", NewsImages[i]);
        platform::Log::Info("Done load image icons");
    }
    platform::Log::Info(doneLine);
    _isLoaded = true;
}

void NewsRequest::Register(platform::TypeRegistry& r) {
    r.Type<NewsRequest>("NewsRequest").Field("ServerLink", &NewsRequest::ServerLink).Operation("DoRequest", &NewsRequest::DoRequest);
}

// ---- MoreGamesRequest

MoreGamesRequest::MoreGamesRequest()
    : ServerLink(platform::BuildSettings::String("game.servers.moreGamesHost", kDefaultHost) + kListPath +
                 "?game_id=" + platform::Http::UrlEncode(platform::BuildSettings::String("game.packageName", "id.orvex.lumiray")) +
                 "&platform=android") {}

platform::Routine MoreGamesRequest::Download() {
    auto task = Feed::FeedClient().SendAsync(Feed::FeedGet(ServerLink, Feed::kMaxDocumentBytes));
    while (!task->IsDone()) co_await platform::NextFrame{};
    if (std::string error = Feed::DownloadError(task->Response()); !error.empty()) {
        platform::Log::Info("WWW Error: " + error + " (" + ServerLink + ")");
        _isLoaded = true;
        co_return;
    }
    std::string why;
    auto list = Feed::ParseMoreGames(task->Response().body, why);
    if (!list) {
        platform::Log::Warning("More-games list unreadable: " + why);
        _isLoaded = true;
        co_return;
    }
    // The server answered with an error code of its own: the request ends loaded, but GamesData
    // stays absent.
    if (list->error != 0) {
        _isLoaded = true;
        co_return;
    }
    GamesData = std::move(list->games);
    GameIcons.clear();
    // The loop is suspended while an icon downloads, so GamesData must not be replaced meanwhile.
    // DoRequest keeps to this by starting one download per object.
    for (const auto& game : *GamesData) {
        Texture icon;
        co_await FetchPicture(game.IconUrl(), "WWW Image more games error: ", icon);
        // A failed icon is pushed as null, which keeps icon i beside game i.
        GameIcons.push_back(std::move(icon));
    }
    _isLoaded = true;
}

void MoreGamesRequest::Register(platform::TypeRegistry& r) {
    // The constructor has already filled ServerLink from the build settings, so a value set
    // through this field replaces that default.
    r.Type<MoreGamesRequest>("MoreGamesRequest")
        .Field("ServerLink", &MoreGamesRequest::ServerLink)
        .Operation("DoRequest", &MoreGamesRequest::DoRequest);
}

}  // namespace Orvex::Lumiray
