#include "backend/userdata/user_data_controller.h"

#include <exception>

#include "platform/core/log.h"

namespace Assets::OrvexStudio::VexaUserDataCore {

using ::OrvexStudio::Vexa::UserData::Core::Requests::RegByFbRequest;
using ::OrvexStudio::Vexa::UserData::Core::Requests::RegByGoogleRequest;

RegByGoogleRequest& UserDataController::_googleRequest() {
    static auto* request = new RegByGoogleRequest();  // never destroyed: its worker may answer at exit
    return *request;
}

RegByFbRequest& UserDataController::_fbRequest() {
    static auto* request = new RegByFbRequest();
    return *request;
}

// The handler is in place before the request goes out, so an answer that arrives at once is
// not missed; it is taken out again when nothing will answer.
namespace {
// Sends with the handler in place; every way the send can fail (false, or anything thrown on
// the way) takes the handler out again so that the next registration reports once.
template <typename Request, typename Handler>
void SendWithHandler(Request& request, Handler handler, std::int64_t gameId, const std::string& gameKey,
                     const std::string& token) {
    request.OnComplete += handler;
    bool sent = false;
    try {
        sent = request.SendRequest(gameId, gameKey, token);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[HTTP Request]: the registration could not be sent: ") + e.what());
    }
    if (!sent) request.OnComplete -= handler;
}
}  // namespace

void UserDataController::RegisterByGoogle(const std::string& userToken) {
    SendWithHandler(_googleRequest(), &OnGoogleRequestComplete, GameId, GameKey, userToken);
}

void UserDataController::RegisterByFb(const std::string& fbToken) {
    SendWithHandler(_fbRequest(), &OnFbRequestComplete, GameId, GameKey, fbToken);
}

void UserDataController::OnGoogleRequestComplete(const Message& message) {
    _googleRequest().OnComplete -= &OnGoogleRequestComplete;
    OnRegByGoogleCompleted.Raise(message);
}

void UserDataController::OnFbRequestComplete(const Message& message) {
    _fbRequest().OnComplete -= &OnFbRequestComplete;
    OnRegByFbCompleted.Raise(message);
}

}  // namespace Assets::OrvexStudio::VexaUserDataCore
