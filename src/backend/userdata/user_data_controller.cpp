#include "backend/userdata/user_data_controller.h"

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
void UserDataController::RegisterByGoogle(const std::string& userToken) {
    _googleRequest().OnComplete += &OnGoogleRequestComplete;
    if (!_googleRequest().SendRequest(GameId, GameKey, userToken)) _googleRequest().OnComplete -= &OnGoogleRequestComplete;
}

void UserDataController::RegisterByFb(const std::string& fbToken) {
    _fbRequest().OnComplete += &OnFbRequestComplete;
    if (!_fbRequest().SendRequest(GameId, GameKey, fbToken)) _fbRequest().OnComplete -= &OnFbRequestComplete;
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
