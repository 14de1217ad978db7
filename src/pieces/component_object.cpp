#include "pieces/component_object.h"

#include "pieces/transform_view.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace Orvex::Lumiray::Components {

using platform::Log;

ComponentObject::ComponentObject() = default;
ComponentObject::~ComponentObject() = default;

void ComponentObject::OnCreate() {
    OnResponseCall.Add(this, &ComponentObject::OnSendResponBack);
    ResolveLinks(true);
}

void ComponentObject::ResolveLinks(bool logWhenMissing) {
    if (!view) view.Reset(node().GetComponent<View::TransformView>());
    if (!parent && view) parent = view->parent;
    if (!parent && !view) {
        if (logWhenMissing) Log::Info("Either parent or view is null");
        return;
    }
    if (!parent) return;
    // Views on this piece's own object take their level from it; one created before the
    // piece found none yet, so it gets the level now. A view on another object keeps only
    // the level its layout gave it: a decorative mover elsewhere must not report for us.
    for (View::TransformView* v : node().GetComponents<View::TransformView>())
        if (!v->parent) v->parent = parent;
}

void ComponentObject::OnFirstFrame() { RaiseViewStart(); }

void ComponentObject::RaiseViewStart() {
    if (View::TransformView* v = view.get()) v->OnstartEvent.Raise();
}

void ComponentObject::RaiseViewActive() {
    if (View::TransformView* v = view.get()) v->WhenActiveEvent.Raise();
}

void ComponentObject::RaiseViewEnd() {
    if (View::TransformView* v = view.get()) v->OnEndEvent.Raise();
}

void ComponentObject::ReportSuccess() {
    if (LevelParent* l = parent.get()) l->ResultHandler.Raise();
}

void ComponentObject::ReportWrong() {
    if (LevelParent* l = parent.get()) l->FailedHandler.Raise();
}

void ComponentObject::Register(platform::TypeRegistry& r) {
    r.Type<ComponentObject>("ComponentObject")
        .Field("isSendRespondBack", &ComponentObject::isSendRespondBack)
        .Field("parent", &ComponentObject::parent)
        .Field("view", &ComponentObject::view)
        .Field("OnResponseCall", &ComponentObject::OnResponseCall)
        .Field("OnEndResponse", &ComponentObject::OnEndResponse)
        .Operation("OnSendResponBack", &ComponentObject::OnSendResponBack)
        .Operation("RaiseViewActive", &ComponentObject::RaiseViewActive)
        .Operation("RaiseViewEnd", &ComponentObject::RaiseViewEnd)
        .Operation("ReportSuccess", &ComponentObject::ReportSuccess)
        .Operation("ReportWrong", &ComponentObject::ReportWrong);
}

}  // namespace Orvex::Lumiray::Components
