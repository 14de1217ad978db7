// VexaUserDataExample: a scene component that tries the registration with values set in
// the scene, and a plain GET of a test address.
#pragma once

#include <cstdint>
#include <string>

#include "backend/core/server_response_message.h"
#include "platform/core/component.h"

namespace platform {
class TypeRegistry;
}

namespace OrvexStudio::Vexa::UserData::Drive {

class VexaUserDataExample : public platform::Component {
public:
    std::int64_t gameId = 0;
    std::string gameKey;
    std::string fbToken;
    std::string googleToken;
    std::string urlTest;

    static void Register(platform::TypeRegistry& r);

    void DoRegByGoogle();
    void DoRegByFB();
    // The answer is logged when the main loop delivers it.
    void TestRequest();

    // Run on the request's worker thread; they only log.
    static void OnRegByGoogleDone(const ::OrvexStudio::Vexa::Core::Messages::ServerResponseMessage& result);
    static void OnRegByFbDone(const ::OrvexStudio::Vexa::Core::Messages::ServerResponseMessage& result);
};

}  // namespace OrvexStudio::Vexa::UserData::Drive
