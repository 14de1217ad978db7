/*
 * Runs the first scene, from its first picture to the change to "Main Menu". OnFirstFrame starts
 * one coroutine, StartUp, which probes the network, downloads the version file and hands its text
 * to InitXMLDocument, and that leaves the newest bundle code in _currentBundleCode. StartUp
 * compares it with the running build's code and either goes on or holds at the dialog until
 * SkipUpdate sets _skipUpdate. StartUp's ways out meet in ScheduleMenu, so a parsing failure and
 * the normal end can both ask for the menu.
 */
#include "menu/splash_screen.h"

#include <charconv>

#include <pugixml.hpp>

#include "menu/notices.h"
#include "platform/config/build_settings.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/net/http.h"
#include "platform/system/address.h"
#include "platform/system/system_services.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "progress/player_data.h"

namespace Orvex::Lumiray::Menu {

using platform::Log;

namespace {

// A decimal 32-bit integer and nothing else.
bool ParseInt32(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    // from_chars accepts a minus but no plus, so the plus is stepped over: "+42" gives 42.
    if (*begin == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so reaching the end is tested as
    // well: "42b" reads 42, stops at the b and is refused. A number too big for an int, such as
    // 3000000000, is reported in ec.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool SplashScreen::HasConnection(const std::string& URL) {
    // An address that is not absolute counts as no connection, and no request is sent.
    if (!platform::Http::IsAbsoluteUrl(URL)) return false;
    platform::HttpResponse response = platform::Http::Default().Get(URL, kProbeTimeLimit);
    return response.received && response.status == 200;
}

void SplashScreen::OnCreate() {
    // A store link set on the component wins over the build setting. xmlLink is static and is
    // written again each time a splash screen is created.
    if (googlePlaystoreLink.empty()) googlePlaystoreLink = platform::BuildSettings::String("game.googlePlaystoreLink");
    xmlLink = platform::BuildSettings::String("game.servers.versionFile");
    _lastVersionCode = platform::BuildSettings::String("game.version.name");
    // Without the setting the running code is 0, and any positive code in the version file then
    // counts as newer.
    _lastBundleCode = static_cast<int>(platform::BuildSettings::Int("game.version.bundleCode", 0));
    if (platform::Node* dialog = warningPopUp.get(); dialog && dialog->activeSelf()) dialog->SetActive(false);
}

void SplashScreen::OnFirstFrame() { StartRoutine(StartUp()); }

void SplashScreen::HideDialog() {
    if (platform::Node* dialog = warningPopUp.get(); dialog && dialog->activeSelf()) dialog->SetActive(false);
}

void SplashScreen::ScheduleMenu() {
    // Several failure paths lead on to the menu; it is loaded once.
    if (_menuScheduled) return;
    _menuScheduled = true;
    Invoke([this] { GoToMenu(); }, kMenuDelay);
}

platform::Routine SplashScreen::StartUp() {
    if (platform::Text* label = versionText.get()) label->SetText(_lastVersionCode);
    Data::PlayerData::InitPlayerData();
    AprilFoolPopUp::CheckDate();

    // The start-up screen is drawn before the probe blocks a frame: the player sees the game
    // at once, and the network library is loaded after the first picture.
    co_await platform::NextFrame();
    _isHasConnection = HasConnection(platform::BuildSettings::String("game.servers.probe"));
    // Started after the probe, whose wait of up to 1200 ms would otherwise fall inside the 0.35 s
    // fade.
    if (platform::UiGroup* art = artGroup.get()) platform::Tweens::Fade(*art, 1, artFadeDuration).Owner(*this);

    if (!_isHasConnection) {
        // With kMenuDelay on top, an offline player reaches the menu about 1.36 s after the probe.
        co_await platform::WaitSeconds{1};
        Log::Info("Can't connect to internet, disabling version check.");
        ScheduleMenu();
        co_return;
    }

    std::string reason;
    if (googlePlaystoreLink.empty() || xmlLink.empty()) {
        // Without the store page or the file there is nothing to check: on to the menu.
        Log::Info(xmlLink.empty() ? "Xml link is empty" : "Store link is empty, skipping version check");
        ScheduleMenu();
        co_return;
    }
    if (!platform::ResolveAddress(googlePlaystoreLink, reason)) {
        Log::Warning("Store link is not a web or market address, skipping version check: " + reason);
        ScheduleMenu();
        co_return;
    }
    if (!platform::Http::IsAbsoluteUrl(xmlLink)) {
        Log::Warning("Xml link is not a web address, skipping version check");
        ScheduleMenu();
        co_return;
    }

    platform::OutgoingRequest request;
    request.url = xmlLink;
    request.timeout = kDownloadTimeLimit;
    request.connectTimeout = kDownloadTimeLimit;
    _download = platform::Http::Default().SendAsync(request);
    while (!_download->IsDone()) co_await platform::NextFrame();
    // The answer may belong to the task, so _download is released only after the last use of
    // response.
    const platform::HttpResponse& response = _download->Response();

    if (!response.received) {
        Log::Warning(response.error.empty() ? "Version file download failed" : response.error);
    } else if (response.status != 200) {
        Log::Warning("Version file download failed: HTTP " + std::to_string(response.status) + " " + response.reason);
    } else if (response.body.size() > kMaxVersionFileBytes) {
        // The limit is 64 * 1024 = 65536 bytes: a body of exactly that size is still parsed, one
        // byte more is not.
        Log::Warning("Version file download failed: " + std::to_string(response.body.size()) +
                     " bytes is more than a version file holds");
    } else {
        _xmlText = response.body;
        if (!_xmlText.empty() && _xmlText[0] != '<') {
            // A leading byte-order mark (three bytes in UTF-8) goes as a whole.
            if (_xmlText.rfind("\xEF\xBB\xBF", 0) == 0) _xmlText.erase(0, 3);
            else _xmlText.erase(0, 1);
        }
        InitXMLDocument(_xmlText);
    }
    _download.reset();

    // After a failed download or parse _currentBundleCode is still 0, so a running code of 0 or
    // more goes on to the menu. Equal codes go on too: with 41 installed, 41 in the file passes
    // and 42 opens the dialog.
    if (_lastBundleCode < _currentBundleCode) {
        if (platform::Node* dialog = warningPopUp.get()) dialog->SetActive(true);
        _skipUpdate = false;
    } else {
        HideDialog();
        _skipUpdate = true;
        co_await platform::WaitSeconds{0.5f};
    }

    while (!_skipUpdate) co_await platform::WaitEndOfFrame();
    ScheduleMenu();
}

void SplashScreen::InitXMLDocument(const std::string& text) {
    if (text.empty()) {
        Log::Info("XML file is empty, skipping version check");
        return;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    // Read into a local first, so that a missing or malformed attribute leaves _currentBundleCode
    // untouched.
    int code = 0;
    bool ok = false;
    if (parsed) {
        // The search covers the whole tree, so the element may sit at any depth and need not be
        // the root.
        pugi::xml_node element = doc.find_node([](const pugi::xml_node& n) {
            return n.type() == pugi::node_element && std::string_view(n.name()) == "version-check";
        });
        if (element) {
            pugi::xml_attribute attribute = element.attribute("android-bundle-code");
            ok = attribute && ParseInt32(attribute.value(), code);
        }
    }
    if (!ok) {
        Log::Warning("Error while loading xml file");
        // StartUp carries on after this return and calls ScheduleMenu again half a second later;
        // _menuScheduled turns that second call into nothing.
        ScheduleMenu();
        return;
    }
    _currentBundleCode = code;
}

void SplashScreen::SkipUpdate() {
    Log::Info("Skip update");
    // Releases the loop at the end of StartUp, which then schedules the menu.
    _skipUpdate = true;
    HideDialog();
}

void SplashScreen::GoToPlayStore() {
    Log::Info("Redirecting to playstore");
    auto& system = platform::SystemServices::Get();
    if (!googlePlaystoreLink.empty()) system.OpenUrl(googlePlaystoreLink);
    // The game quits with or without a store link, so StartUp's wait for _skipUpdate needs no
    // release here.
    system.Quit();
}

void SplashScreen::GoToMenu() {
    if (platform::Engine* e = engine()) e->LoadScene("Main Menu");
}

void SplashScreen::Register(platform::TypeRegistry& r) {
    r.Type<SplashScreen>("SplashScreen")
        .Field("googlePlaystoreLink", &SplashScreen::googlePlaystoreLink)
        .Field("warningPopUp", &SplashScreen::warningPopUp)
        .Field("versionText", &SplashScreen::versionText)
        .Field("artGroup", &SplashScreen::artGroup)
        .Field("artFadeDuration", &SplashScreen::artFadeDuration)
        .Operation("SkipUpdate", &SplashScreen::SkipUpdate)
        .Operation("GoToPlayStore", &SplashScreen::GoToPlayStore)
        .Operation("GoToMenu", &SplashScreen::GoToMenu);
}

}  // namespace Orvex::Lumiray::Menu
