// The engine widgets the campaign code drives, in one place. The animation controller is
// optional while the motion library is absent (LUMIRAY_HAS_ANIMATOR comes from the build):
// its triggers are then skipped.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

#if LUMIRAY_HAS_ANIMATOR
#include "platform/anim/animator.h"
#endif
