/*
 * Checks one root address and derives each server setting from it.
 */
#include "online/server_base.h"

#include "platform/config/build_settings.h"
#include "platform/net/http.h"

#include <nlohmann/json.hpp>

namespace Orvex::Lumiray {

bool UseServerBase(std::string_view base, std::string* error) {
    std::string root(base);
    while (!root.empty() && root.back() == '/') root.pop_back();
    // Runs before the first override, so a refusal changes nothing. A "?" or "#" in the root would
    // swallow the paths appended below into the query or fragment.
    if (!platform::Http::IsAbsoluteUrl(root) || root.find_first_of("?#") != std::string::npos) {
        if (error) *error = "a server base is an http:// or https:// address with a host and no query";
        return false;
    }
    using platform::BuildSettings;
    // Gives the address as a JSON string, with quotes and escapes, not as bare text.
    auto text = [](const std::string& v) { return nlohmann::json(v).dump(); };
    BuildSettings::Override("game.servers.probe", text(root + "/health"));
    BuildSettings::Override("game.servers.versionFile", text(root + "/version/lumiray.xml"));
    BuildSettings::Override("game.servers.newsHost", text(root));
    BuildSettings::Override("game.servers.moreGamesHost", text(root));
    BuildSettings::Override("game.servers.formHost", text(root));
    BuildSettings::Override("backend.userData.serverUrl", text(root));
    return true;
}

}  // namespace Orvex::Lumiray
