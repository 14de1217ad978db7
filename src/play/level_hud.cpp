#include "play/level_hud.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/game_control.h"
#include "play/puzzle_level.h"

namespace Orvex::Lumiray {

using platform::Node;

namespace {

// The active claims of a control in the current level, as handles: an answer may change the
// level's tree while the others still wait for their turn.
std::vector<platform::Handle<platform::Component>> ClaimsOf(HudControl control) {
    std::vector<platform::Handle<platform::Component>> out;
    LevelParent* level = LevelHud::currentLevel();
    if (!level || !level->node().activeInHierarchy()) return out;
    for (HudClaim* claim : level->node().GetComponentsInChildren<HudClaim>()) {
        auto* component = dynamic_cast<platform::Component*>(claim);
        if (component && component->isActiveAndEnabled() && claim->claimedControl() == control)
            out.emplace_back(component);
    }
    return out;
}

HudClaim* AsClaim(const platform::Handle<platform::Component>& h) { return dynamic_cast<HudClaim*>(h.get()); }

// Sits on a HUD pill (level counter, coins, energy): the pill takes taps, and on the coin
// counter coin drags, only while the current level claims them; otherwise a tap passes
// through to the level below as before. A dragged coin is a copy of the pill's coin icon;
// the balance is never touched.
class HudPillCatcher : public platform::Component,
                       public platform::PointerClickHandler,
                       public platform::BeginDragHandler,
                       public platform::DragHandler,
                       public platform::EndDragHandler {
public:
    HudControl tapControl = HudControl::None;
    HudControl dragControl = HudControl::None;  // CoinDrag on the coin counter

    void OnFrame() override {
        // The claims change only with the level's tree.
        if (platform::TreeVersion() == _seenVersion) return;
        _seenVersion = platform::TreeVersion();
        const bool claimed = LevelHud::IsClaimed(tapControl) ||
                             (dragControl != HudControl::None && LevelHud::IsClaimed(dragControl));
        if (auto* image = node().GetComponent<platform::Image>()) image->raycastTarget = claimed;
    }

    void OnPointerClick(const platform::PointerEvent&) override {
        if (tapControl != HudControl::None) LevelHud::Answer(tapControl);
    }

    void OnBeginDrag(const platform::PointerEvent& e) override {
        if (dragControl == HudControl::None || !LevelHud::IsClaimed(dragControl) || _coin) return;
        Node* icon = node().Find("Coin Icon");
        Node* canvas = node().parent() ? node().parent()->parent() : nullptr;
        platform::Engine* eng = engine();
        if (!icon || !canvas || !eng) {
            platform::Log::Warning("The coin counter has no coin icon to drag");
            return;
        }
        _home = icon->position();
        Node* coin = eng->Instantiate(*icon, canvas);
        coin->SetName("Dragged Coin");
        coin->SetAsLastSibling();
        coin->SetLocalScale({1.6f, 1.6f, 1});
        if (auto* image = coin->GetComponent<platform::Image>()) image->raycastTarget = false;
        coin->SetPosition({e.position.x, e.position.y, 0});
        _coin.Reset(coin);
    }

    void OnDrag(const platform::PointerEvent& e) override {
        if (Node* coin = _coin.get()) coin->SetPosition({e.position.x, e.position.y, 0});
    }

    void OnEndDrag(const platform::PointerEvent& e) override {
        Node* coin = _coin.get();
        if (!coin) return;
        _coin.Reset();
        platform::Engine* eng = engine();
        Node* target = eng ? platform::InputModule::HitTest(*eng, e.position, coin) : nullptr;
        if (LevelHud::DropCoin(target)) {
            coin->Destroy();
            return;
        }
        // Not taken: the coin flies home and is gone, as it never left the purse.
        platform::Handle<Node> h(coin);
        platform::Tweens::Move(*coin, _home, 0.25f).OnComplete([h] {
            if (Node* n = h.get()) n->Destroy();
        });
    }

private:
    std::uint64_t _seenVersion = 0;
    platform::Handle<Node> _coin;
    platform::Vec3 _home;
};

}  // namespace

LevelParent* LevelHud::currentLevel() {
    GameControl* control = GameControl::instance();
    return control ? control->currentLevel() : nullptr;
}

bool LevelHud::IsClaimed(HudControl control) { return control != HudControl::None && !ClaimsOf(control).empty(); }

bool LevelHud::Answer(HudControl control) {
    const auto claims = ClaimsOf(control);
    if (claims.empty()) return false;
    bool keepNormal = false;
    for (const auto& h : claims)
        if (HudClaim* claim = AsClaim(h)) keepNormal = claim->OnHudUsed() || keepNormal;
    return !keepNormal;
}

bool LevelHud::DropCoin(Node* target) {
    bool taken = false;
    for (const auto& h : ClaimsOf(HudControl::CoinDrag)) {
        HudClaim* claim = AsClaim(h);
        if (claim && claim->AcceptsCoinOn(target)) {
            claim->OnHudUsed();
            taken = true;
        }
    }
    return taken;
}

Node* LevelHud::NodeOf(HudControl control) {
    GameControl* gc = GameControl::instance();
    if (!gc) return nullptr;
    auto parentOf = [](platform::Text* text) { return text ? text->node().parent() : nullptr; };
    switch (control) {
        case HudControl::LevelCounter: return parentOf(gc->levelInfoText.get());
        case HudControl::Coins:
        case HudControl::CoinDrag: return gc->coinTextList.empty() ? nullptr : parentOf(gc->coinTextList.front().get());
        case HudControl::Energy: return gc->energyHUD.get();
        case HudControl::Pause: return gc->pauseButton ? gc->pauseButton->nodePtr() : nullptr;
        case HudControl::Hint: return gc->hintButton ? gc->hintButton->nodePtr() : nullptr;
        case HudControl::Skip: return gc->skipButton ? gc->skipButton->nodePtr() : nullptr;
        case HudControl::None: break;
    }
    return nullptr;
}

void LevelHud::Watch(HudControl control) {
    if (control != HudControl::LevelCounter && control != HudControl::Coins && control != HudControl::CoinDrag &&
        control != HudControl::Energy)
        return;  // buttons: the scene asks from their own actions
    Node* pill = NodeOf(control);
    if (!pill) {
        platform::Log::Warning("The level scene has no HUD control for this piece");
        return;
    }
    const bool coins = control == HudControl::Coins || control == HudControl::CoinDrag;
    if (pill->GetComponent<HudPillCatcher>()) return;
    auto* catcher = pill->AddComponent<HudPillCatcher>();
    catcher->tapControl = coins ? HudControl::Coins : control;
    catcher->dragControl = coins ? HudControl::CoinDrag : HudControl::None;
}

}  // namespace Orvex::Lumiray
