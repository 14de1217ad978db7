// TransformView: the base of every view — the responder that gives a piece its visible
// reaction to three events the piece raises: start, active, end.
//
// Creation: component becomes the piece on the view's own object (an authored value is
// replaced; none when the object carries no piece); OnStart, WhenActive and OnEnd are
// appended to the three event lists; an unset parent becomes the piece's parent; with
// neither it logs "Either parent, or component is null!".
#pragma once

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "play/puzzle_level.h"

namespace Orvex::Lumiray::Components {
class ComponentObject;
}

namespace Orvex::Lumiray::Components::View {

class TransformView : public platform::Component {
public:
    TransformView();
    ~TransformView() override;

    platform::Handle<LevelParent> parent;
    platform::Handle<ComponentObject> component;
    platform::Callbacks OnstartEvent;
    platform::Callbacks WhenActiveEvent;
    platform::Callbacks OnEndEvent;

    void OnCreate() override;

    virtual void OnStart() = 0;
    virtual void WhenActive() = 0;
    virtual void OnEnd() = 0;

    // The object's screen rectangle (the node), target of position-based views.
    platform::Node* rect() const { return _rect.get(); }
    LevelParent* level() const { return parent.get(); }
    ComponentObject* piece() const { return component.get(); }

    static void Register(platform::TypeRegistry& r);

protected:
    platform::Handle<platform::Node> _rect;
};

}  // namespace Orvex::Lumiray::Components::View
