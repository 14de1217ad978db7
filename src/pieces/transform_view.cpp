/*
 * Ties a view to the piece on its own node at creation, so that a raised event reaches the
 * reaction a derived view supplies.
 */
#include "pieces/transform_view.h"

#include "pieces/component_object.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace Orvex::Lumiray::Components::View {

using platform::Log;

// Defined here because ComponentObject is a complete type in this file, while the header only
// declares it.
TransformView::TransformView() = default;
TransformView::~TransformView() = default;

void TransformView::OnCreate() {
    // A derived view that overrides OnCreate has to call this one, or rect() and piece() stay
    // empty and the three events reach nothing.
    _rect.Reset(nodePtr());
    component.Reset(node().GetComponent<ComponentObject>());
    OnstartEvent.Add(this, &TransformView::OnStart);
    WhenActiveEvent.Add(this, &TransformView::WhenActive);
    OnEndEvent.Add(this, &TransformView::OnEnd);
    // Needs component to be set already, so the lookup above must stay ahead of it.
    if (!parent && component) parent = component->parent;
    // A piece created later hands over the level it finds; only a view with neither is lost.
    if (!parent && !component) Log::Info("Either parent, or component is null!");
}

void TransformView::Register(platform::TypeRegistry& r) {
    r.Type<TransformView>("TransformView")
        .Field("parent", &TransformView::parent)
        .Field("component", &TransformView::component)
        .Field("OnstartEvent", &TransformView::OnstartEvent)
        .Field("WhenActiveEvent", &TransformView::WhenActiveEvent)
        .Field("OnEndEvent", &TransformView::OnEndEvent)
        .Operation("OnStart", &TransformView::OnStart)
        .Operation("WhenActive", &TransformView::WhenActive)
        .Operation("OnEnd", &TransformView::OnEnd);
}

}  // namespace Orvex::Lumiray::Components::View
