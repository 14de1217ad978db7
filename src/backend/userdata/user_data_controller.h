// UserDataController: the entry point of the player's registration on the user-data server.
// The answers reach OnRegByGoogleCompleted / OnRegByFbCompleted on the request's worker
// thread; a subscriber that needs the main thread posts its work to
// platform::MainThreadQueue::Main().
#pragma once

#include <cstdint>
#include <string>

#include "backend/userdata/reg_by_fb_request.h"
#include "backend/userdata/reg_by_google_request.h"

namespace Assets::OrvexStudio::VexaUserDataCore {

class UserDataController {
public:
    using Message = ::OrvexStudio::Vexa::Core::Messages::ServerResponseMessage;
    using CompletionList = ::OrvexStudio::Vexa::UserData::Core::Requests::CompletionList;

    // The game's id and API key on the backend; set them before registering.
    static inline std::int64_t GameId = 0;
    static inline std::string GameKey;

    static inline CompletionList OnRegByFbCompleted;
    static inline CompletionList OnRegByGoogleCompleted;

    static void RegisterByGoogle(const std::string& userToken);
    static void RegisterByFb(const std::string& fbToken);

    static void OnGoogleRequestComplete(const Message& message);
    static void OnFbRequestComplete(const Message& message);

private:
    // Created on first use, kept until the process ends.
    static ::OrvexStudio::Vexa::UserData::Core::Requests::RegByGoogleRequest& _googleRequest();
    static ::OrvexStudio::Vexa::UserData::Core::Requests::RegByFbRequest& _fbRequest();
};

}  // namespace Assets::OrvexStudio::VexaUserDataCore
