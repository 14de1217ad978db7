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

class NewsRequest : public platform::Component {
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

    bool IsLoaded() const { return _isLoaded; }
    void DoRequest();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    static void Register(platform::TypeRegistry& r);

private:
    platform::Routine Download();

    static inline platform::Handle<NewsRequest> _instance;
    bool _isLoaded = false;
    bool _started = false;
};

class MoreGamesRequest : public platform::Component {
public:
    static constexpr const char* kListPath = "/more-game-server/list.php";

    MoreGamesRequest();

    static MoreGamesRequest* Instance() { return _instance.get(); }

    std::string ServerLink;  // moreGamesHost + kListPath + "?game_id=<package>&platform=android"
    std::optional<std::vector<MoreGamesData>> GamesData;
    std::vector<Texture> GameIcons;

    bool IsLoaded() const { return _isLoaded; }
    void DoRequest();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    static void Register(platform::TypeRegistry& r);

private:
    platform::Routine Download();

    static inline platform::Handle<MoreGamesRequest> _instance;
    bool _isLoaded = false;
    bool _started = false;
};

}  // namespace Orvex::Lumiray
