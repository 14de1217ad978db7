/*
 * Describes the UI components and their fields to the one shared type registry. RegisterUiTypes
 * fetches that registry and hands it to each type's own Register, in an order where a base
 * precedes what names it as base.
 */
#include "platform/ui/register.h"

#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_group.h"

namespace platform {

// Defined where registry.h is included, because the component's header only forward-declares
// TypeRegistry.
void LayoutElement::Register(TypeRegistry& r) {
    r.Type<LayoutElement>("LayoutElement")
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

// A new widget type needs its own call here, placed after its base.
void RegisterUiTypes() {
    // Registering again replaces each type's description in place, so types registered
    // elsewhere on these bases stay valid. Bases come before the types built on them.
    auto& r = TypeRegistry::Instance();
    Graphic::Register(r);
    Text::Register(r);
    Image::Register(r);
    RawImage::Register(r);
    UiGroup::Register(r);
    Selectable::Register(r);
    Button::Register(r);
    Toggle::Register(r);
    InputField::Register(r);
    LayoutElement::Register(r);
    // Must stay ahead of the grid, column and row, which name LayoutGroup as their base.
    LayoutGroup::Register(r);
    GridLayoutGroup::Register(r);
    VerticalLayoutGroup::Register(r);
    HorizontalLayoutGroup::Register(r);
    ContentSizeFitter::Register(r);
    ScrollRect::Register(r);
    RectMask::Register(r);
}

}  // namespace platform
