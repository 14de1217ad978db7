/*
 * Registers a player with a Google token: SendRequest fills a message and posts it to the server,
 * and OnRequestDone later raises OnComplete with the parsed answer or with a local failure code.
 */
#include "backend/userdata/reg_by_google_request.h"

#include "backend/core/message_helper.h"
#include "backend/userdata/server_api_url.h"
#include "backend/userdata/user_data_messages.h"
#include "platform/core/log.h"

namespace OrvexStudio::Vexa::UserData::Core::Requests {

using ::OrvexStudio::Vexa::Core::MessageHelper;
using ::OrvexStudio::Vexa::Core::Messages::ServerResponseMessage;

RegByGoogleRequest::RegByGoogleRequest() {
    // The lambda holds a bare this, which stays valid because the class cannot be copied; the
    // object must outlive a running request.
    _request.OnRequestDone = [this] { OnRequestDone(); };
}

bool RegByGoogleRequest::SendRequest(std::int64_t gameId, const std::string& gameApi,
                                     const std::string& googleUserToken) {
    const std::string url = ServerApiUrl::instance().serverUrl + ServerApiUrl::instance().regByGoogle;
    Messages::RegUserGoogleMessage message;
    message.GameId = gameId;
    message.GameAPIKey = gameApi;
    message.GoogleUserToken = googleUserToken;
    // Wrapped after id, key and token are set, since the checksum sent with the message covers all
    // three.
    MessageHelper::WrapMessage(message);
    platform::Log::Info("[HTTP Request]: Create post request: " + url + ". Encrypting request message...");
    return _request.DoHttpPostRequest(url, message);
}

void RegByGoogleRequest::OnRequestDone() {
    if (_request.IsError()) {
        OnComplete.Raise(ServerResponseMessage(kRequestFailed));
        return;
    }
    auto answer = ::OrvexStudio::Vexa::Core::MessageJson::Parse<ServerResponseMessage>(_request.Output());
    // A 200 with the body null or an HTML page ends here and is reported as 9999, the same code as
    // a failed request.
    if (!answer) {
        platform::Log::Warning("[HTTP Request]: The answer is not a ServerResponseMessage.");
        answer = ServerResponseMessage(kRequestFailed);
    }
    OnComplete.Raise(*answer);
}

}  // namespace OrvexStudio::Vexa::UserData::Core::Requests
