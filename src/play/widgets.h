// The engine widgets the campaign code drives, in one place, with the animation controller.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

#include "platform/anim/animator.h"
