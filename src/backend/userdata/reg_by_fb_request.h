// RegByFbRequest: the Facebook-token registration (see reg_by_google_request.h).
#pragma once

#include <cstdint>
#include <string>

#include "backend/userdata/reg_by_google_request.h"

namespace OrvexStudio::Vexa::UserData::Core::Requests {

class RegByFbRequest {
public:
    static constexpr int kRequestFailed = 9000;
    // The answer held no ServerResponseMessage (a JSON null, or not one at all).
    static constexpr int kNoAnswer = 9001;

    RegByFbRequest();
    RegByFbRequest(const RegByFbRequest&) = delete;
    RegByFbRequest& operator=(const RegByFbRequest&) = delete;

    CompletionList OnComplete;

    bool SendRequest(std::int64_t gameId, const std::string& gameApi, const std::string& fbUserToken);

private:
    void OnRequestDone();
    HttpRequest _request;
};

}  // namespace OrvexStudio::Vexa::UserData::Core::Requests
