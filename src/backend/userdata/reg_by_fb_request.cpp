/*
 * Registers a player with a Facebook token: SendRequest fills a message and posts it, and
 * OnRequestDone turns the outcome into one ServerResponseMessage for OnComplete. Failures become
 * local codes, so subscribers receive the same type either way.
 */
#include "backend/userdata/reg_by_fb_request.h"

#include "backend/core/message_helper.h"
#include "backend/userdata/server_api_url.h"
#include "backend/userdata/user_data_messages.h"
#include "platform/core/log.h"

namespace OrvexStudio::Vexa::UserData::Core::Requests {

using ::OrvexStudio::Vexa::Core::MessageHelper;
using ::OrvexStudio::Vexa::Core::Messages::ServerResponseMessage;

RegByFbRequest::RegByFbRequest() {
    _request.OnRequestDone = [this] { OnRequestDone(); };
}

bool RegByFbRequest::SendRequest(std::int64_t gameId, const std::string& gameApi, const std::string& fbUserToken) {
    const std::string url = ServerApiUrl::instance().serverUrl + ServerApiUrl::instance().regByFb;
    Messages::RegUserFBMessage message;
    message.GameId = gameId;
    message.GameAPIKey = gameApi;
    message.FbUserToken = fbUserToken;
    MessageHelper::WrapMessage(message);
    platform::Log::Info("[HTTP Request]: Create post request: " + url + ". Encrypting request message...");
    return _request.DoHttpPostRequest(url, message);
}

void RegByFbRequest::OnRequestDone() {
    const std::string output = _request.Output();
    // Logged ahead of the error check, so the output of a failed request is written too.
    platform::Log::Info(output);
    // An HTTP 500 gives 9000 whatever its body says; a 200 whose body is null or not JSON gives
    // 9001. A parsed answer goes on unchanged.
    std::optional<ServerResponseMessage> answer;
    if (_request.IsError()) {
        answer = ServerResponseMessage(kRequestFailed);
    } else {
        answer = ::OrvexStudio::Vexa::Core::MessageJson::Parse<ServerResponseMessage>(output);
        if (!answer) answer = ServerResponseMessage(kNoAnswer);
    }
    OnComplete.Raise(*answer);
}

}  // namespace OrvexStudio::Vexa::UserData::Core::Requests
