#include "backend/userdata/server_api_url.h"

#include "platform/config/build_settings.h"

namespace OrvexStudio::Vexa::UserData::Core {

ServerApiUrl::ServerApiUrl() : serverUrl(platform::BuildSettings::String("backend.userData.serverUrl")) {}

ServerApiUrl& ServerApiUrl::instance() {
    static ServerApiUrl* urls = new ServerApiUrl();  // never destroyed: read by requests until exit
    return *urls;
}

}  // namespace OrvexStudio::Vexa::UserData::Core
