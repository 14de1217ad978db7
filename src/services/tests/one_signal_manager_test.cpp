/*
 * Checks the manager's lifetime as the scene instance, the request it prepares, the UTC date text
 * and its registry entries. The lifetime test drives a real engine through a frame and a destroy,
 * while the request test uses a bare object, since that path needs no scene.
 */
#include "services/one_signal_manager.h"

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"

#include <gtest/gtest.h>

#include <ctime>

using Orvex::Lumiray::OneSignalManager;

namespace {

// Reverses UniversalFullDateTime so that the tests can compare times as numbers. timegm reads the
// fields as UTC; mktime would shift them by the local zone.
std::time_t ParseUniversal(const std::string& text) {
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%A, %d %B %Y %H:%M:%S", &tm);
    // strptime returns null on a mismatch and otherwise the place where it stopped, so this also
    // rejects trailing text.
    EXPECT_TRUE(end && *end == '\0') << text;
    return timegm(&tm);
}

}  // namespace

TEST(OneSignalManager, BecomesTheInstanceAtItsFirstFrameAndLeavesWithItsNode) {
    platform::Engine engine;
    platform::Node* node = engine.sceneRoot().CreateChild("Push");
    auto* manager = node->AddComponent<OneSignalManager>();
    // Adding the component is not enough: the instance is set in OnFirstFrame, which the frame
    // below triggers.
    EXPECT_EQ(OneSignalManager::instance(), nullptr);
    engine.RunFrame(1.f / 60);
    EXPECT_EQ(OneSignalManager::instance(), manager);
    engine.QueueDestroy(*node);
    engine.FlushDestroyed();
    EXPECT_EQ(OneSignalManager::instance(), nullptr);
}

TEST(OneSignalManager, PreparesTheNotificationForTheKnownPlayerWithoutSendingIt) {
    OneSignalManager manager;
    manager.IdsAvailable("player-42", "push-token");
    EXPECT_EQ(manager.usrID(), "player-42");
    // Taken before the call, so that the send time can be bracketed between this moment plus 30 s
    // and the time afterwards plus 31 s.
    const std::time_t before = std::time(nullptr);
    manager.TestPostNotif();
    const auto& request = manager.preparedNotification();
    ASSERT_TRUE(request.is_object());
    std::vector<std::string> keys;
    for (auto it = request.begin(); it != request.end(); ++it) keys.push_back(it.key());
    // ordered_json keeps insertion order, so this pins the order in which the fields are written.
    EXPECT_EQ(keys, (std::vector<std::string>{"contents", "include_player_ids", "send_after"}));
    EXPECT_EQ(request["contents"], nlohmann::ordered_json({{"en", "Test Message"}}));
    EXPECT_EQ(request["include_player_ids"], nlohmann::ordered_json::array({"player-42"}));
    const std::time_t sendAfter = ParseUniversal(request["send_after"]);
    EXPECT_GE(sendAfter, before + 30);
    EXPECT_LE(sendAfter, std::time(nullptr) + 31);
    EXPECT_EQ(request.dump().find("push-token"), std::string::npos);

    // The handlers the push client would call change nothing.
    OneSignalManager::HandleNotification("hi", {{"k", 1}}, true);
    manager.SendTagVIP(true);
    manager.GetInstanceID();
    manager.SuccessPost({});
    manager.FailedPost({});
    EXPECT_EQ(manager.usrID(), "player-42");
}

TEST(OneSignalManager, UniversalDateTimeIsUtcInTheInvariantPattern) {
    // 31 January 2024 23:59:59 UTC, a Wednesday.
    const auto when = std::chrono::system_clock::from_time_t(1706745599);
    EXPECT_EQ(OneSignalManager::UniversalFullDateTime(when), "Wednesday, 31 January 2024 23:59:59");
    // One second more rolls over the weekday, day, month and clock together, and shows the zero
    // padding of the day.
    EXPECT_EQ(OneSignalManager::UniversalFullDateTime(when + std::chrono::seconds(1)), "Thursday, 01 February 2024 00:00:00");
}

TEST(OneSignalManager, SceneSetsTheIdentifiersThroughTheRegistry) {
    auto& registry = platform::TypeRegistry::Instance();
    OneSignalManager::Register(registry);
    const auto* type = registry.Find("OneSignalManager");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("OneSignalId"), nullptr);
    EXPECT_NE(type->FindField("GoogleProjectNumber"), nullptr);
    EXPECT_FALSE(type->FindOperations("TestPostNotif").empty());
}
