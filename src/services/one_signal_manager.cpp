/*
 * Keeps the player id it is handed and, on request, turns it into a notification request that
 * stays in memory. IdsAvailable has to run before TestPostNotif, or the request addresses an empty
 * id. The other handlers have empty bodies, so a call to them leaves the manager unchanged.
 */
#include "services/one_signal_manager.h"

#include "platform/core/registry.h"

#include <cstdio>
#include <ctime>

namespace Orvex::Lumiray {

void OneSignalManager::Register(platform::TypeRegistry& registry) {
    registry.Type<OneSignalManager>("OneSignalManager")
        .Field("OneSignalId", &OneSignalManager::OneSignalId)
        .Field("GoogleProjectNumber", &OneSignalManager::GoogleProjectNumber)
        .Operation("SendTagVIP", &OneSignalManager::SendTagVIP)
        .Operation("GetInstanceID", &OneSignalManager::GetInstanceID)
        .Operation("TestPostNotif", &OneSignalManager::TestPostNotif);
}

// The handle is static: if a second manager reaches its first frame, it takes the place of the
// first.
void OneSignalManager::OnFirstFrame() { _instance.Reset(this); }

void OneSignalManager::HandleNotification(const std::string&, const nlohmann::json&, bool) {}

void OneSignalManager::IdsAvailable(const std::string& userID, const std::string&) { _usrID = userID; }

void OneSignalManager::SendTagVIP(bool) {}

void OneSignalManager::GetInstanceID() {}

void OneSignalManager::TestPostNotif() {
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    request["contents"] = {{"en", "Test Message"}};
    // The explicit array() keeps this a JSON list even though it holds a single id.
    request["include_player_ids"] = nlohmann::ordered_json::array({_usrID});
    request["send_after"] = UniversalFullDateTime(std::chrono::system_clock::now() + std::chrono::seconds(30));
    _preparedNotification = std::move(request);
}

void OneSignalManager::SuccessPost(const nlohmann::json&) {}

void OneSignalManager::FailedPost(const nlohmann::json&) {}

std::string OneSignalManager::UniversalFullDateTime(std::chrono::system_clock::time_point when) {
    // Fixed English names keep the text independent of the process locale; the order matches
    // tm_wday (Sunday is 0) and tm_mon (January is 0).
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    // tm_year counts from 1900, so 124 prints as 2024.
    std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace Orvex::Lumiray
