#include "play/level_hud.h"

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/input/dispatch.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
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

// A picture of a HUD control that follows the finger: its images and texts as they look,
// nothing that acts and nothing that takes hits.
std::unique_ptr<Node> PictureOf(const Node& src) {
    auto copy = std::make_unique<Node>(src.name());
    copy->SetRectData(src.rectData());
    for (auto& c : src.components()) {
        auto* graphic = dynamic_cast<platform::Graphic*>(c.get());
        const platform::TypeInfo* type = c->type();
        if (!graphic || !type || !type->factory || !c->enabled()) continue;
        platform::Component* made = copy->AttachComponent(type->factory());
        type->ForEachField([&](const platform::FieldInfo& f) { f.copy(*c, *made); });
        static_cast<platform::Graphic*>(made)->raycastTarget = false;
    }
    for (auto& child : src.children())
        if (child->activeSelf()) copy->AddChild(PictureOf(*child));
    return copy;
}

// Sits on a HUD control a level may claim. On a pill (level counter, coins, energy) it takes
// taps only while the current level claims the pill; otherwise a tap passes through to the
// level below as before. On every claimed control a drag takes a picture of the control
// along: let go over the level (or the claim's drop target) it is a use of the control — the
// button's press, the pill's tap; the coin counter gives a coin (CoinDrag, the balance is
// never touched). Let go anywhere else the picture flies home. A drag of a control nobody
// claims does what it did before: let go over the control it is the tap a small slip of the
// finger would otherwise have lost.
class HudControlCatcher : public platform::Component,
                          public platform::HitTarget,
                          public platform::BeginDragHandler,
                          public platform::DragHandler,
                          public platform::EndDragHandler,
                          public platform::PointerClickHandler {
public:
    HudControl control = HudControl::None;  // what a tap (a pill) or a press (a button) is
    bool pill = false;

    // Pills take hits while claimed, from the first frame a claim is in the level's tree.
    bool AcceptsHit(platform::Vec2 world) const override {
        if (!pill || !Claimed()) return false;
        auto* image = node().GetComponent<platform::Image>();
        return image && image->enabled() && image->HitTest(world) && platform::UiGroup::HitsAllowed(node());
    }

    void OnPointerClick(const platform::PointerEvent&) override {
        if (pill) LevelHud::Answer(control);
    }

    void OnBeginDrag(const platform::PointerEvent& e) override {
        _drag = DragControl();
        if (_drag == HudControl::None || _picture) return;
        if (auto* button = node().GetComponent<platform::Button>(); button && !button->IsInteractable()) return;
        const bool coin = _drag == HudControl::CoinDrag || control == HudControl::Coins;
        Node* shown = coin ? node().Find("Coin Icon") : &node();
        Node* canvas = node().parent() ? node().parent()->parent() : nullptr;
        if (!shown || !canvas) {
            platform::Log::Warning("The HUD control " + node().name() + " has nothing to drag");
            _drag = HudControl::None;
            return;
        }
        _home = shown->position();
        Node* picture = canvas->AddChild(PictureOf(*shown));
        picture->SetName(coin ? "Dragged Coin" : "Dragged " + node().name());
        picture->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        picture->SetSizeDelta(shown->size());
        picture->SetAsLastSibling();
        picture->SetLocalScale(coin ? platform::Vec3{1.6f, 1.6f, 1} : platform::Vec3{1.1f, 1.1f, 1});
        picture->SetPosition({e.position.x, e.position.y, 0});
        _picture.Reset(picture);
    }

    void OnDrag(const platform::PointerEvent& e) override {
        if (Node* picture = _picture.get()) picture->SetPosition({e.position.x, e.position.y, 0});
    }

    void OnEndDrag(const platform::PointerEvent& e) override {
        // A handle: what the use sets off may change the tree before the picture is done with.
        const platform::Handle<Node> picture = _picture;
        platform::Engine* eng = engine();
        Node* target = eng ? platform::InputModule::HitTest(*eng, e.position, picture.get()) : nullptr;
        const HudControl drag = _drag;
        _drag = HudControl::None;
        _picture.Reset();
        // Let go over the control it went down on: the tap that a slip of the finger past the
        // drag threshold would otherwise lose, claimed or not.
        using platform::NearestHandler;
        using platform::PointerClickHandler;
        Node* click = target ? NearestHandler<PointerClickHandler>(target) : nullptr;
        const bool onItself = click && e.pressTarget && click == NearestHandler<PointerClickHandler>(e.pressTarget);
        bool used = false;
        if (onItself) {
            Click(*click, e);
            used = true;
        } else if (picture && drag == HudControl::CoinDrag) {
            used = LevelHud::DropCoin(target, e.position);
        } else if (picture && LevelHud::AcceptsDrop(drag, target, e.position)) {
            Click(node(), e);
            used = true;
        }
        Node* shown = picture.get();
        if (!shown) return;
        if (used) {
            shown->Destroy();
            return;
        }
        // Not taken: the picture flies home and is gone, as the control never left the HUD.
        platform::Tweens::Move(*shown, _home, 0.25f).OnComplete([picture] {
            if (Node* n = picture.get()) n->Destroy();
        });
    }

private:
    // The control a drag from here answers: the coin counter's coin first, else the control.
    HudControl DragControl() const {
        if (control == HudControl::Coins && LevelHud::IsClaimed(HudControl::CoinDrag)) return HudControl::CoinDrag;
        return LevelHud::IsClaimed(control) ? control : HudControl::None;
    }

    // What a tap there does: a button's own click (the scene asks the level from there), a
    // pill's claim (this catcher's click).
    static void Click(Node& at, const platform::PointerEvent& e) {
        platform::Send<platform::PointerClickHandler>(&at, [&](platform::PointerClickHandler& h) { h.OnPointerClick(e); });
    }

    // The claims change only with the tree and with the level on screen.
    bool Claimed() const {
        LevelParent* level = LevelHud::currentLevel();
        if (platform::TreeVersion() != _seenVersion || level != _seenLevel) {
            _seenVersion = platform::TreeVersion();
            _seenLevel = level;
            _claimed = LevelHud::IsClaimed(control) ||
                       (control == HudControl::Coins && LevelHud::IsClaimed(HudControl::CoinDrag));
        }
        return _claimed;
    }

    mutable std::uint64_t _seenVersion = ~std::uint64_t{0};
    mutable LevelParent* _seenLevel = nullptr;
    mutable bool _claimed = false;
    HudControl _drag = HudControl::None;
    platform::Handle<Node> _picture;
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

bool LevelHud::AcceptsDrop(HudControl control, Node* target, platform::Vec2 at) {
    for (const auto& h : ClaimsOf(control))
        if (HudClaim* claim = AsClaim(h); claim && claim->AcceptsDropOn(target, at)) return true;
    return false;
}

bool LevelHud::IsOverHud(platform::Vec2 at) {
    for (HudControl c : {HudControl::LevelCounter, HudControl::Coins, HudControl::Energy, HudControl::Pause,
                         HudControl::Hint, HudControl::Skip}) {
        const Node* control = NodeOf(c);
        const Node* bar = control ? control->parent() : nullptr;
        if (bar && bar->activeInHierarchy() && bar->rect().Contains(bar->WorldToLocal(at))) return true;
    }
    return false;
}

bool LevelHud::DropCoin(Node* target, platform::Vec2 at) {
    bool taken = false;
    for (const auto& h : ClaimsOf(HudControl::CoinDrag)) {
        HudClaim* claim = AsClaim(h);
        if (claim && claim->AcceptsDropOn(target, at)) {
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
    if (control == HudControl::None) return;
    Node* at = NodeOf(control);
    if (!at) {
        platform::Log::Warning("The level scene has no HUD control for this piece");
        return;
    }
    if (at->GetComponent<HudControlCatcher>()) return;
    auto* catcher = at->AddComponent<HudControlCatcher>();
    // The coin counter's catcher answers both its tap (Coins) and its coin (CoinDrag).
    catcher->control = control == HudControl::CoinDrag ? HudControl::Coins : control;
    catcher->pill = control == HudControl::LevelCounter || control == HudControl::Coins ||
                    control == HudControl::CoinDrag || control == HudControl::Energy;
}

}  // namespace Orvex::Lumiray
