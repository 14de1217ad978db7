/*
 * Watches after each frame for progress that could not be saved, tells the player with a banner
 * and retries until the save works. AfterFrame moves between two states kept in _failing: in one
 * it looks for unsaved changes, in the other it counts down to the next retry. Show builds the
 * banner on first use and restarts its display time.
 */
#include "progress/save_notice.h"

#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/store/settings.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

namespace Orvex::Lumiray::Data {

using platform::Log;
using platform::Settings;

void SaveNotice::AfterFrame(platform::Engine& engine) {
    const float dt = engine.unscaledDeltaTime();
    // Time is subtracted only while some is left, so Hide is called once per showing. Unscaled
    // time keeps the countdown going when game time is slowed or stopped.
    if (_showLeft > 0 && (_showLeft -= dt) <= 0) {
        if (platform::UiGroup* banner = _banner.get()) banner->Hide();
    }
    if (_failing) {
        if ((_retryIn -= dt) > 0) return;
        _retryIn = retrySeconds;
        if (!Settings::RetrySave()) return;
        _failing = false;
        Log::Info("Progress can be saved again");
        Show(engine, savedAgainText);
        return;
    }
    if (!Settings::HasUnsavedChanges()) return;
    _failing = true;
    _retryIn = retrySeconds;
    Log::Warning("Progress cannot be saved; the player is told and the changes are kept until they can be");
    Show(engine, cannotSaveText);
}

void SaveNotice::Show(platform::Engine& engine, const char* text) {
    // A template without the banner or its text sets _templateMissing, so it is not instantiated
    // again for each notice. The retries in AfterFrame go on without a banner.
    if (!_label && !_templateMissing) {
        platform::Node& root = engine.persistentRoot();
        platform::Layouts::Instantiate(templatePath, root);
        platform::Node* banner = root.Find("Save Notice/Banner");
        platform::Node* label = root.Find("Save Notice/Banner/Text");
        _banner.Reset(banner ? banner->GetComponent<platform::UiGroup>() : nullptr);
        _label.Reset(label ? label->GetComponent<platform::Text>() : nullptr);
        _templateMissing = !_banner || !_label;
        if (_templateMissing) Log::Warning(std::string("The save notice has no banner (") + templatePath + ")");
    }
    platform::UiGroup* banner = _banner.get();
    platform::Text* label = _label.get();
    if (!banner || !label) return;
    label->SetText(text);
    banner->Show();
    // Seen, not touched: taps go through to the scene below.
    banner->SetInteractable(false);
    banner->SetBlocksInput(false);
    _showLeft = showSeconds;
}

std::string SaveNotice::shownText() const {
    const platform::UiGroup* banner = _banner.get();
    const platform::Text* label = _label.get();
    if (!banner || !label || _showLeft <= 0 || banner->alpha <= 0) return {};
    return label->text();
}

}  // namespace Orvex::Lumiray::Data
