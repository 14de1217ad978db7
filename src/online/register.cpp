/*
 * Adds the online component types to the shared type registry and hooks an app reset that clears
 * the static highlights flag, which would otherwise carry its value into the next game run in the
 * same process.
 */
#include "online/register.h"

#include "online/more_games_viewer.h"
#include "online/news_pager.h"
#include "online/news_request.h"
#include "online/news_viewer.h"
#include "online/submit_form.h"
#include "platform/core/registry.h"

namespace Orvex::Lumiray {

void RegisterOnlineTypes() {
    auto& r = platform::TypeRegistry::Instance();
    NewsRequest::Register(r);
    MoreGamesRequest::Register(r);
    MoreGamesItem::Register(r);
    MoreGamesViewer::Register(r);
    NewsItem::Register(r);
    NewsViewer::Register(r);
    NewsController::Register(r);
    NewsPager::Register(r);
    SubmitForm::Register(r);
}

void RegisterOnlineLibrary(platform::AppSetup& app) {
    RegisterOnlineTypes();
    app.OnReset([] { NewsController::isHighLightLoaded = false; });
}

}  // namespace Orvex::Lumiray
