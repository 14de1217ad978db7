// NewsRequest and MoreGamesRequest: the one live downloader of the news document (and its
// pictures) and of the maker's games list (and their icons). Each starts once before its
// first frame and ends loaded, with or without data: a failed download, an unreadable
// document or a picture that is not a picture is logged and never leaves it loading.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/online_feed.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace platform {
class TypeRegistry;
struct PixelBuffer;
}  // namespace platform

namespace Orvex::Lumiray {

using Texture = std::shared_ptr<platform::PixelBuffer>;

// The download state both requests share: one live instance of each kind (a later one destroys
// itself), one download per object, started on its first frame, and loaded once it ends either way.
template <typename Self>
class FeedRequest : public platform::Component {
public:
    bool IsLoaded() const { return _isLoaded; }
    void DoRequest() {
        if (_started) return;  // one request per object
        _started = true;
        StartRoutine(Download());
    }

    void OnCreate() override {
        if (_instance && _instance.get() != self()) {
            Destroy();
            return;
        }
        _instance.Reset(self());
    }
    void OnFirstFrame() override {
        if (_instance.get() == self()) DoRequest();
    }
    void OnDestroy() override {
        if (_instance.get() == self()) _instance.Reset(nullptr);
    }

protected:
    // Ends by setting _isLoaded, whatever happened.
    virtual platform::Routine Download() = 0;

    static inline platform::Handle<Self> _instance;
    bool _isLoaded = false;

private:
    Self* self() { return static_cast<Self*>(this); }
    bool _started = false;
};

class NewsRequest : public FeedRequest<NewsRequest> {
public:
    static constexpr const char* kNewsPath = "/news-server/lumiray/index.html";

    NewsRequest();

    // The live instance; logs "News Request is null" when there is none.
    static NewsRequest* Instance();
    // The same without the log line (for per-frame checks).
    static NewsRequest* Live() { return _instance.get(); }

    std::string ServerLink;                       // the news document; newsHost + kNewsPath by default
    std::optional<std::vector<NewsData>> NewsDatas;  // absent until a list has been read
    std::vector<Texture> NewsImages;              // same order; null where a picture failed

    static void Register(platform::TypeRegistry& r);

private:
    platform::Routine Download() override;
};

class MoreGamesRequest : public FeedRequest<MoreGamesRequest> {
public:
    static constexpr const char* kListPath = "/more-game-server/list.php";

    MoreGamesRequest();

    static MoreGamesRequest* Instance() { return _instance.get(); }

    std::string ServerLink;  // moreGamesHost + kListPath + "?game_id=<package>&platform=android"
    std::optional<std::vector<MoreGamesData>> GamesData;
    std::vector<Texture> GameIcons;

    static void Register(platform::TypeRegistry& r);

private:
    platform::Routine Download() override;
};

}  // namespace Orvex::Lumiray
