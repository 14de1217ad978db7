// SplashScreen: the first scene. Shows the build's version label, loads the stored progress,
// probes whether the device is online (a blocking GET of at most 1200 ms), and when it is,
// fetches the version-check file (XML; the first "version-check" element's
// "android-bundle-code" attribute names the newest build). A newer build opens the update
// dialog (store page or go on); anything else, and every failure, leads on to "Main Menu".
// The addresses and the running build's version come from the build settings (game.*).
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace platform {
class Node;
class Text;
class UiGroup;
class TypeRegistry;
class HttpTask;
}  // namespace platform

namespace Orvex::Lumiray::Menu {

class SplashScreen : public platform::Component {
public:
    static constexpr std::chrono::milliseconds kProbeTimeLimit{1200};
    // The version file is a few hundred bytes; a server that drips or floods is cut off.
    static constexpr std::chrono::milliseconds kDownloadTimeLimit{5000};
    static constexpr std::size_t kMaxVersionFileBytes = 64 * 1024;
    static constexpr float kMenuDelay = 0.36f;

    // ---- authored fields
    std::string googlePlaystoreLink;  // empty: game.googlePlaystoreLink
    platform::Handle<platform::Node> warningPopUp;
    platform::Handle<platform::Text> versionText;
    // The start-up picture: authored transparent and faded in from the second frame, so that
    // the first frame (a plain sky with the title) is drawn without waiting for the picture.
    platform::Handle<platform::UiGroup> artGroup;
    float artFadeDuration = 0.35f;
    // The version file's address (game.servers.versionFile unless set).
    static inline std::string xmlLink;

    // ---- state (read by tests)
    bool isHasConnection() const { return _isHasConnection; }
    bool skipUpdate() const { return _skipUpdate; }
    int currentBundleCode() const { return _currentBundleCode; }
    int lastBundleCode() const { return _lastBundleCode; }
    const std::string& lastVersionCode() const { return _lastVersionCode; }

    // Synchronous GET with the probe's time limit: true only for an HTTP 200 answer.
    static bool HasConnection(const std::string& URL);
    void InitXMLDocument(const std::string& text);
    void SkipUpdate();
    void GoToPlayStore();
    void GoToMenu();

    void OnCreate() override;
    void OnFirstFrame() override;

    static void Register(platform::TypeRegistry& registry);

private:
    platform::Routine StartUp();
    void ScheduleMenu();
    void HideDialog();

    bool _isHasConnection = false;
    bool _skipUpdate = false;
    bool _menuScheduled = false;
    std::string _xmlText;
    int _currentBundleCode = 0;
    std::string _lastVersionCode;
    int _lastBundleCode = 0;
    std::shared_ptr<platform::HttpTask> _download;
};

}  // namespace Orvex::Lumiray::Menu
