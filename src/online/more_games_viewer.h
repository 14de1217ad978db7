// MoreGamesViewer and MoreGamesItem: a fixed row of slots filled with the first games of the
// list; a slot opens its game's store page.
#pragma once

#include <string>
#include <vector>

#include "online/news_request.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class RawImage;
class TypeRegistry;
}  // namespace platform

namespace Orvex::Lumiray {

class MoreGamesItem : public platform::Component {
public:
    platform::Handle<platform::RawImage> GameIcon;

    void OnFirstFrame() override;
    // Copies the game's package and id; shows the icon when there is one.
    void SetGame(const MoreGamesData& data, const Texture& gameIcon);
    // Opens "market://details?id=" + the package through the system.
    void OpenGame();

    const std::string& package() const { return _package; }
    const std::string& gameId() const { return _gameId; }

    static void Register(platform::TypeRegistry& r);

private:
    std::string _package;
    std::string _gameId;
};

class MoreGamesViewer : public platform::Component {
public:
    std::vector<platform::Handle<MoreGamesItem>> Items;
    // A row of its own (the menu's): it fills itself once the list has loaded, and shows
    // rowHolder only when there is a game to show.
    bool setUpWhenLoaded = false;
    platform::Handle<platform::Node> rowHolder;

    // Slot i shows game i; slots without a game are hidden.
    void SetUpGames();

    void OnFirstFrame() override;
    void OnFrame() override;

    static void Register(platform::TypeRegistry& r);

private:
    bool _filled = false;
};

}  // namespace Orvex::Lumiray
