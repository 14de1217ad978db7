// OneSignalManager: the scene's placeholder for the push-notification service. It holds
// the service's identifiers and the handlers its client would call; it starts no service,
// shows no notification and sends nothing.
#pragma once

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class TypeRegistry;
}

namespace Orvex::Lumiray {

class OneSignalManager : public platform::Component {
public:
    std::string OneSignalId;          // the push service's application id
    std::string GoogleProjectNumber;  // sender project number of the platform's push channel

    // The manager of the scene, once it has had its first frame; null otherwise.
    static OneSignalManager* instance() { return _instance.get(); }

    void OnFirstFrame() override;

    // A notification arrived: no effect.
    static void HandleNotification(const std::string& message, const nlohmann::json& additionalData, bool isActive);
    // The device's ids became known: keeps userID; the token is not kept.
    void IdsAvailable(const std::string& userID, const std::string& pushToken);
    void SendTagVIP(bool value);  // no effect
    void GetInstanceID();         // no effect
    // Builds the create-notification request for this device, sent 30 s from now; it is
    // not sent (read it back through preparedNotification()).
    void TestPostNotif();
    void SuccessPost(const nlohmann::json& additionalData);  // no effect
    void FailedPost(const nlohmann::json& additionalData);   // no effect

    const std::string& usrID() const { return _usrID; }
    const nlohmann::ordered_json& preparedNotification() const { return _preparedNotification; }

    // The universal full date and time, invariant form: "Wednesday, 31 January 2024 23:59:59" (UTC).
    static std::string UniversalFullDateTime(std::chrono::system_clock::time_point when);

    static void Register(platform::TypeRegistry& registry);

private:
    std::string _usrID;
    nlohmann::ordered_json _preparedNotification;
    static inline platform::Handle<OneSignalManager> _instance;
};

}  // namespace Orvex::Lumiray
