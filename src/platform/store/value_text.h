// How both stores write a float as text: the shortest form that reads back as the same float.
#pragma once

#include <string>

namespace platform {

std::string FloatText(float f);

}  // namespace platform
