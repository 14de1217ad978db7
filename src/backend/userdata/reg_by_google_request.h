// RegByGoogleRequest / RegByFbRequest: one registration request of each kind, reused for
// every registration; OnComplete is told the answer on the request's worker thread.
#pragma once

#include <cstdint>
#include <string>

#include "backend/core/callback_list.h"
#include "backend/core/server_response_message.h"
#include "backend/userdata/http_request.h"

namespace OrvexStudio::Vexa::UserData::Core::Requests {

using CompletionList = ::OrvexStudio::Vexa::Core::CallbackList<const ::OrvexStudio::Vexa::Core::Messages::ServerResponseMessage&>;

class RegByGoogleRequest {
public:
    // Reported when the request failed or its answer is not a ServerResponseMessage.
    static constexpr int kRequestFailed = 9999;

    RegByGoogleRequest();
    RegByGoogleRequest(const RegByGoogleRequest&) = delete;
    RegByGoogleRequest& operator=(const RegByGoogleRequest&) = delete;

    CompletionList OnComplete;

    // True when the request went out, so OnComplete will be raised once for it.
    bool SendRequest(std::int64_t gameId, const std::string& gameApi, const std::string& googleUserToken);

private:
    void OnRequestDone();
    HttpRequest _request;
};

}  // namespace OrvexStudio::Vexa::UserData::Core::Requests
