/*
 * Opens Android's share chooser for a picture by driving the Java API through a bridge, one call
 * at a time. Share feeds the references returned by earlier calls into later ones, takes 0 as
 * failure and stops at the first failed step with a warning. The recording bridge answers the same
 * calls without Android: it stores each as a line of text and hands out numbered references, so
 * the lines show which object went where.
 */
#include "platform/system/android_share.h"

#include <utility>

#include "platform/core/log.h"

namespace platform {

namespace fs = std::filesystem;
using Names = AndroidShareNames;

// The bridge may be null; Share checks for that. The activity is kept as a class and field name
// and looked up on each share, so the field's current value is used.
AndroidShareService::AndroidShareService(std::shared_ptr<AndroidBridge> bridge, std::string activityClass,
                                         std::string activityField)
    : _bridge(std::move(bridge)), _activityClass(std::move(activityClass)), _activityField(std::move(activityField)) {}

bool AndroidShareService::Share(const ShareRequest& request) {
    std::error_code ec;
    if (!_bridge) {
        Log::Warning("Share: no Android bridge; nothing is shared");
        return false;
    }
    // The error_code overload turns a file system error into false instead of an exception, so an
    // unreadable path is handled like a missing picture.
    if (!fs::is_regular_file(request.picture, ec)) {
        Log::Warning("Share: no picture at " + request.picture.string() + "; nothing is shared");
        return false;
    }
    AndroidBridge& b = *_bridge;
    // Returns false so that each step below can log and leave in one statement.
    auto failed = [](const char* step) {
        Log::Warning(std::string("Share: the Android call ") + step + " failed; no chooser");
        return false;
    };
    const AndroidBridge::Ref intent = b.NewObject(Names::intentClass);
    if (!intent) return failed("new Intent");
    const AndroidBridge::Ref action = b.StaticField(Names::intentClass, Names::actionSend);
    if (!action || !b.Call(intent, "setAction", {action})) return failed("setAction");
    const AndroidBridge::Ref uri =
        b.CallStatic(Names::uriClass, "parse", {std::string("file://") + fs::absolute(request.picture, ec).string()});
    if (!uri) return failed("Uri.parse");
    const AndroidBridge::Ref stream = b.StaticField(Names::intentClass, Names::extraStream);
    if (!stream || !b.Call(intent, "putExtra", {stream, uri})) return failed("putExtra(EXTRA_STREAM)");
    if (!b.Call(intent, "setType", {std::string(Names::pictureType)})) return failed("setType");
    const AndroidBridge::Ref text = b.StaticField(Names::intentClass, Names::extraText);
    if (!text || !b.Call(intent, "putExtra", {text, request.text})) return failed("putExtra(EXTRA_TEXT)");
    const AndroidBridge::Ref activity = b.StaticField(_activityClass, _activityField);
    if (!activity) return failed("currentActivity");
    const AndroidBridge::Ref chooser = b.CallStatic(Names::intentClass, "createChooser", {intent, request.title});
    if (!chooser) return failed("createChooser");
    // startActivity returns nothing in Java, yet 0 means failure here too, so a bridge has to
    // answer a successful void call with a nonzero reference.
    if (!b.Call(activity, "startActivity", {chooser})) return failed("startActivity");
    return true;
}

// ---------------------------------------------------------------- the recording double

std::string RecordingAndroidBridge::Text(const std::vector<Arg>& args) {
    std::string out;
    for (const Arg& a : args) {
        if (!out.empty()) out += ", ";
        // The marks keep the two kinds of argument apart: reference 3 prints as #3 and the text 3
        // as "3", so both together give #3, "3".
        if (const Ref* r = std::get_if<Ref>(&a)) out += "#" + std::to_string(*r);
        else out += "\"" + std::get<std::string>(a) + "\"";
    }
    return out;
}

AndroidBridge::Ref RecordingAndroidBridge::Answer(std::string line) {
    calls.push_back(std::move(line));
    // The line is stored before this test, so the failing call is recorded too and failAt counts
    // from 1. With failAt at 3, the third call returns 0 and uses up no reference number.
    if (static_cast<int>(calls.size()) == failAt) return 0;
    return _next++;
}

AndroidBridge::Ref RecordingAndroidBridge::NewObject(const std::string& className) {
    return Answer("new " + className + "()");
}

AndroidBridge::Ref RecordingAndroidBridge::StaticField(const std::string& className, const std::string& field) {
    return Answer(className + "." + field);
}

AndroidBridge::Ref RecordingAndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                                      const std::vector<Arg>& args) {
    return Answer(className + "." + method + "(" + Text(args) + ")");
}

AndroidBridge::Ref RecordingAndroidBridge::Call(Ref object, const std::string& method, const std::vector<Arg>& args) {
    return Answer("#" + std::to_string(object) + "." + method + "(" + Text(args) + ")");
}

}  // namespace platform
