// ServerApiUrl: the user-data server's root address (a build setting) and its paths.
#pragma once

#include <string>

namespace OrvexStudio::Vexa::UserData::Core {

class ServerApiUrl {
public:
    // Root address, plain HTTP, no trailing "/": build setting backend.userData.serverUrl.
    std::string serverUrl;
    std::string regByGoogle = "/api/userdata/reguserbygoogle";
    std::string regByFb = "/api/userdata/reguserbyfb";
    std::string getAll = "/api/UserData/get_all";  // no client operation uses it

    ServerApiUrl();
    // The shared addresses; set on the main thread, read when a registration starts.
    static ServerApiUrl& instance();
};

}  // namespace OrvexStudio::Vexa::UserData::Core
