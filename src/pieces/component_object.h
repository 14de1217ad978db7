// ComponentObject: the base of every piece — the things the player acts on. A piece knows
// its level (parent) and its responder (view, a TransformView possibly on another object):
// it reports success by raising the level's ResultHandler, a wrong move by raising its
// FailedHandler. The level raises OnResponseCall when the piece should show its response,
// and OnEndResponse when the piece's task is over.
//
// Creation (subclasses that extend it call it first):
//   1. appends the OnSendResponBack hook to OnResponseCall;
//   2. an unset view becomes the view on the piece's own object, if any;
//   3. an unset parent becomes the view's parent; with neither it logs
//      "Either parent or view is null" and goes on without a level.
//   The level found is also handed to the views on the piece's own object that have none,
//   so the link holds whichever of the two the layout creates first. A view on another
//   object has only the level its layout gives it.
// Before the first frame the piece raises its view's start event (pieces with their own
// first-frame routine override OnFirstFrame and do not).
#pragma once

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "play/puzzle_level.h"

namespace Orvex::Lumiray::Components {

namespace View {
class TransformView;
}

class ComponentObject : public platform::Component {
public:
    ComponentObject();
    ~ComponentObject() override;

    // Drag pieces: the end of every drag calls the level's ReceiveResponseBack().
    bool isSendRespondBack = false;
    platform::Handle<LevelParent> parent;
    platform::Handle<View::TransformView> view;
    platform::Callbacks OnResponseCall;
    platform::Callbacks OnEndResponse;

    void OnCreate() override;
    void OnFirstFrame() override;

    // A hook that does nothing in every piece class; it is the first entry of OnResponseCall.
    virtual void OnSendResponBack() {}

    LevelParent* level() const { return parent.get(); }
    View::TransformView* viewPtr() const { return view.get(); }

    // Raise the view's events (nothing without a view).
    void RaiseViewStart();
    void RaiseViewActive();
    void RaiseViewEnd();
    // Raise the level's lists (nothing without a level); bindable, so a decoy control of a
    // layout can report a wrong move through any piece.
    void ReportSuccess();
    void ReportWrong();

    static void Register(platform::TypeRegistry& r);

protected:
    // Steps 2 and 3 of the creation, for pieces that replace the creation step but still
    // want the links resolved.
    void ResolveLinks(bool logWhenMissing);
};

}  // namespace Orvex::Lumiray::Components
