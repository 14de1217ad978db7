/*
 * Drives the registration by hand: it copies the component's values into the controller's static
 * fields, subscribes a handler, starts the request and logs the answer. Each handler takes itself
 * off the event when it runs, so a subscription lasts for one answer. The test request is separate
 * and shares no state with the registrations.
 */
#include "backend/userdata/vexa_user_data_example.h"

#include "backend/userdata/user_data_controller.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/net/http.h"

namespace OrvexStudio::Vexa::UserData::Drive {

using ::Assets::OrvexStudio::VexaUserDataCore::UserDataController;
using ::OrvexStudio::Vexa::Core::Messages::ServerResponseMessage;

void VexaUserDataExample::Register(platform::TypeRegistry& r) {
    r.Type<VexaUserDataExample>("VexaUserDataExample")
        .Field("gameId", &VexaUserDataExample::gameId)
        .Field("gameKey", &VexaUserDataExample::gameKey)
        .Field("fbToken", &VexaUserDataExample::fbToken)
        .Field("googleToken", &VexaUserDataExample::googleToken)
        .Field("urlTest", &VexaUserDataExample::urlTest)
        .Operation("DoRegByGoogle", &VexaUserDataExample::DoRegByGoogle)
        .Operation("DoRegByFB", &VexaUserDataExample::DoRegByFB)
        .Operation("TestRequest", &VexaUserDataExample::TestRequest);
}

// The handler is subscribed before the registration starts so that a quick answer finds it.
void VexaUserDataExample::DoRegByGoogle() {
    // The id and key are static on the controller and shared by both kinds of registration, so
    // they are written again before each start.
    UserDataController::GameId = gameId;
    UserDataController::GameKey = gameKey;
    UserDataController::OnRegByGoogleCompleted += &OnRegByGoogleDone;
    UserDataController::RegisterByGoogle(googleToken);
}

void VexaUserDataExample::DoRegByFB() {
    UserDataController::GameId = gameId;
    UserDataController::GameKey = gameKey;
    UserDataController::OnRegByFbCompleted += &OnRegByFbDone;
    UserDataController::RegisterByFb(fbToken);
}

void VexaUserDataExample::OnRegByGoogleDone(const ServerResponseMessage& result) {
    // Each run subscribes anew; if the handler stayed on, the next run would add it a second time.
    UserDataController::OnRegByGoogleCompleted -= &OnRegByGoogleDone;
    platform::Log::Info(platform::Format("OnRegByFbDone: {0} - {1}", result.IsSuccess, result.ErrorCode));
}

void VexaUserDataExample::OnRegByFbDone(const ServerResponseMessage& result) {
    UserDataController::OnRegByFbCompleted -= &OnRegByFbDone;
    platform::Log::Info(platform::Format("OnRegByFbDone: {0} - {1}", result.IsSuccess, result.ErrorCode));
}

void VexaUserDataExample::TestRequest() {
    // The callback captures nothing and uses only the response, so it does not depend on this
    // component still existing when the answer comes.
    platform::Http::Default().GetTextAsync(urlTest, [](const platform::HttpResponse& r) {
        // Any 2xx status is a success. A 404 logs its status and reason, while a request that got
        // no response has no status and logs the error text instead.
        if (r.received && r.status >= 200 && r.status < 300) {
            platform::Log::Info("Request succeed");
            platform::Log::Info("Content: " + r.body);
        } else {
            platform::Log::Info("Request failed: " +
                                (r.received ? std::to_string(r.status) + " " + r.reason : r.error));
        }
    });
}

}  // namespace OrvexStudio::Vexa::UserData::Drive
