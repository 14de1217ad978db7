/*
 * Fills a fixed row of slots from the downloaded games list and opens a game's store page when its
 * slot is used. SetUpGames copies list entries into the slots by index; it runs on request, or
 * once from OnFrame when setUpWhenLoaded is on and the list request has ended.
 */
#include "online/more_games_viewer.h"

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/system/system_services.h"
#include "platform/ui/raw_image.h"

namespace Orvex::Lumiray {

void MoreGamesItem::OnFirstFrame() {
    if (!GameIcon) GameIcon.Reset(node().GetComponent<platform::RawImage>());
}

void MoreGamesItem::SetGame(const MoreGamesData& data, const Texture& gameIcon) {
    _package = data.PackageName();
    _gameId = data.GameId();
    // SetGame can run before OnFirstFrame, so the icon widget is looked up here too.
    if (!GameIcon) GameIcon.Reset(node().GetComponent<platform::RawImage>());
    // Without an icon the widget keeps the texture it already has.
    if (gameIcon && GameIcon) GameIcon->SetTexture(gameIcon);
}

void MoreGamesItem::OpenGame() {
    if (_package.empty()) {
        platform::Log::Info("More games slot has no game");
        return;
    }
    platform::SystemServices::Get().OpenUrl("market://details?id=" + _package);
}

void MoreGamesItem::Register(platform::TypeRegistry& r) {
    r.Type<MoreGamesItem>("MoreGamesItem").Field("GameIcon", &MoreGamesItem::GameIcon).Operation("OpenGame", &MoreGamesItem::OpenGame);
}

void MoreGamesViewer::SetUpGames() {
    MoreGamesRequest* request = MoreGamesRequest::Instance();
    const std::vector<MoreGamesData>* games = request && request->GamesData ? &*request->GamesData : nullptr;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        MoreGamesItem* item = Items[i].get();
        if (!item) continue;
        if (games && i < games->size()) {
            item->node().SetActive(true);
            // GamesData is set before the icons are downloaded, so GameIcons can be the shorter
            // list; such a slot gets its game with a null icon.
            item->SetGame((*games)[i], i < request->GameIcons.size() ? request->GameIcons[i] : nullptr);
        } else {
            item->node().SetActive(false);
        }
    }
}

void MoreGamesViewer::OnFirstFrame() {
    // Hidden until OnFrame knows whether there is a game to show.
    if (setUpWhenLoaded && rowHolder) rowHolder->SetActive(false);
}

void MoreGamesViewer::OnFrame() {
    if (!setUpWhenLoaded || _filled) return;
    MoreGamesRequest* request = MoreGamesRequest::Instance();
    if (!request || !request->IsLoaded()) return;
    // Set even when the request ended without a list, so the row is decided once and then left
    // alone.
    _filled = true;
    SetUpGames();
    if (rowHolder) rowHolder->SetActive(request->GamesData && !request->GamesData->empty());
}

void MoreGamesViewer::Register(platform::TypeRegistry& r) {
    r.Type<MoreGamesViewer>("MoreGamesViewer")
        .Field("Items", &MoreGamesViewer::Items)
        .Field("setUpWhenLoaded", &MoreGamesViewer::setUpWhenLoaded)
        .Field("rowHolder", &MoreGamesViewer::rowHolder)
        .Operation("SetUpGames", &MoreGamesViewer::SetUpGames);
}

}  // namespace Orvex::Lumiray
