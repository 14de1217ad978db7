// Sharing on Android: the share chooser started through a bridge to Android's classes.
// AndroidShareService builds the ACTION_SEND intent (EXTRA_STREAM = the picture's file
// address, EXTRA_TEXT = the message, type "image/png"), wraps it in a chooser with the
// title and starts it on the running activity. An Android build supplies an AndroidBridge
// over JNI and installs the service with ShareService::Set; the game code does not change.
// RecordingAndroidBridge is the test double: it answers every call and records it.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/system/share_service.h"

namespace platform {

class AndroidBridge {
public:
    // An object on the Java side; 0 is none (a failed call).
    using Ref = int;
    using Arg = std::variant<Ref, std::string>;

    virtual ~AndroidBridge() = default;
    // A new object of className made with no constructor arguments.
    virtual Ref NewObject(const std::string& className) = 0;
    // The value of a static field (an object or a string) of className.
    virtual Ref StaticField(const std::string& className, const std::string& field) = 0;
    virtual Ref CallStatic(const std::string& className, const std::string& method, const std::vector<Arg>& args) = 0;
    virtual Ref Call(Ref object, const std::string& method, const std::vector<Arg>& args) = 0;
};

// The intent's names, kept in one place.
struct AndroidShareNames {
    static constexpr const char* intentClass = "android.content.Intent";
    static constexpr const char* uriClass = "android.net.Uri";
    static constexpr const char* actionSend = "ACTION_SEND";
    static constexpr const char* extraStream = "EXTRA_STREAM";
    static constexpr const char* extraText = "EXTRA_TEXT";
    static constexpr const char* pictureType = "image/png";
};

class AndroidShareService : public ShareService {
public:
    // activityClass and activityField: where the engine's Android player keeps the running
    // activity (a static field).
    explicit AndroidShareService(std::shared_ptr<AndroidBridge> bridge,
                                 std::string activityClass = "org.libsdl.app.SDLActivity",
                                 std::string activityField = "currentActivity");
    // False (after a log line) when the picture is missing or a bridge call fails; the
    // chooser is then not started.
    bool Share(const ShareRequest& request) override;

private:
    std::shared_ptr<AndroidBridge> _bridge;
    std::string _activityClass;
    std::string _activityField;
};

// Records every bridge call as one line and answers with fresh objects ("#1", "#2"...);
// failAt makes the call with that 1-based number fail (answer 0).
class RecordingAndroidBridge : public AndroidBridge {
public:
    Ref NewObject(const std::string& className) override;
    Ref StaticField(const std::string& className, const std::string& field) override;
    Ref CallStatic(const std::string& className, const std::string& method, const std::vector<Arg>& args) override;
    Ref Call(Ref object, const std::string& method, const std::vector<Arg>& args) override;

    std::vector<std::string> calls;
    int failAt = 0;

private:
    Ref Answer(std::string line);
    static std::string Text(const std::vector<Arg>& args);
    Ref _next = 1;
};

}  // namespace platform
