/*
 * Turns a share request into a captured picture, a call of the share service and a sliding notice.
 * Share only checks the request and takes the busy flag; the routine it starts does the work at
 * the end of the frame and gives the flag back on its last line. The notice's resting height is
 * read once, and the slides are computed from it.
 */
#include "panels/screenshot_share.h"

#include <filesystem>

#include "links/share.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/system/share_service.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "platform/render/render_module.h"

namespace Orvex::Lumiray {

using platform::Log;

namespace {
constexpr float kNoticeSlide = 0.3f;
constexpr float kNoticeRise = 420;  // how far above its place the notice starts

bool Capture(platform::Engine& engine, const std::string& path) {
    return platform::CaptureScreen(engine, path);
}
}  // namespace

void ScreenshotShare::OnCreate() { ShareLinks::screenshotSharer.Reset(this); }

void ScreenshotShare::OnFirstFrame() {
    if (platform::Node* n = notice.get()) {
        // Read before a slide has moved the node, since later slides start and end relative to
        // this height.
        _noticeY = n->anchoredPosition().y;
        _hasNoticeY = true;
        n->SetActive(false);
    }
}

void ScreenshotShare::OnDestroy() {
    // A sharer that took the link in the meantime keeps it.
    if (ShareLinks::screenshotSharer.get() == this) ShareLinks::screenshotSharer.Reset();
}

void ScreenshotShare::Share(const std::string& path, const std::string& title, const std::string& message) {
    // A request during a running share is dropped, not queued.
    if (_busy) return;
    if (path.empty()) {
        Log::Warning("Share: no screenshot path; nothing is shared");
        return;
    }
    // Taken before the routine starts, because the routine first waits and a second call in that
    // time must already be refused.
    _busy = true;
    StartRoutine(ShareRoutine(path, title, message));
}

// The strings come by value: the suspended routine needs copies of its own, as the caller's may be
// gone when it resumes.
platform::Routine ScreenshotShare::ShareRoutine(std::string path, std::string title, std::string message) {
    co_await platform::WaitEndOfFrame();
    platform::Engine* engine = node().engine();
    const bool captured = engine && Capture(*engine, path);
    bool shared = false;
    if (captured) {
        platform::ShareService& service = platform::ShareService::Get();
        shared = service.Share({path, message, title});
        if (shared) {
            ++_sharedCount;
            const std::filesystem::path saved = service.savedTo();
            // A service that kept no copy gives an empty path, and a successful share then ends
            // without a notice.
            if (!saved.empty()) ShowNotice(platform::Format(savedNoticeFormat, saved.parent_path().string()));
        }
    } else {
        Log::Warning("Share: the screen could not be captured into " + path);
    }
    // Covers a failed capture as well as a refused share, since shared starts out false.
    if (!shared) ShowNotice(failedNotice);
    _busy = false;
}

void ScreenshotShare::ShowNotice(const std::string& text) {
    platform::Node* n = notice.get();
    if (!n) {
        Log::Info(text);
        return;
    }
    if (platform::Text* label = noticeText.get()) label->SetText(text);
    if (!_hasNoticeY) {
        _noticeY = n->anchoredPosition().y;
        _hasNoticeY = true;
    }
    // An earlier notice may still be sliding or waiting to leave, and its tweens would move and
    // hide this one.
    platform::Tweens::Kill(*n);
    n->SetActive(true);
    n->SetAsLastSibling();
    n->SetAnchoredPosition({n->anchoredPosition().x, _noticeY + kNoticeRise});
    platform::Handle<platform::Node> h(n);
    // Real time: the notice must also leave while a panel has stopped the game's clock.
    platform::Tweens::MoveAnchoredY(*n, _noticeY, kNoticeSlide).Ease(platform::Ease::OutCubic).IgnoreTimeScale().Owner(*this);
    // Both slides are set up at once, so the delay includes the first one: with 0.3 s and 2.5 s
    // the way back begins after 2.8 s and the node is switched off after 3.1 s.
    platform::Tweens::MoveAnchoredY(*n, _noticeY + kNoticeRise, kNoticeSlide)
        .Ease(platform::Ease::InCubic)
        .Delay(kNoticeSlide + noticeSeconds)
        .IgnoreTimeScale()
        .Owner(*this)
        .OnComplete([h] {
            if (platform::Node* node = h.get()) node->SetActive(false);
        });
}

void ScreenshotShare::Register(platform::TypeRegistry& r) {
    r.Type<ScreenshotShare>("ScreenshotShare")
        .Field("notice", &ScreenshotShare::notice)
        .Field("noticeText", &ScreenshotShare::noticeText)
        .Field("savedNoticeFormat", &ScreenshotShare::savedNoticeFormat)
        .Field("failedNotice", &ScreenshotShare::failedNotice)
        .Field("noticeSeconds", &ScreenshotShare::noticeSeconds);
}

}  // namespace Orvex::Lumiray
