// DecodePicture: downloaded picture bytes (PNG, JPEG, WEBP or SVG) to RGBA pixels for a
// RawImage. Anything that is not a picture, is larger than kMaxPictureBytes or decodes to
// more than kMaxPictureSide pixels on a side gives null with the reason in error.
// Main thread or any thread (it touches no renderer).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/draw_context.h"

namespace platform {

constexpr std::size_t kMaxPictureBytes = 8u << 20;
constexpr int kMaxPictureSide = 4096;

std::shared_ptr<PixelBuffer> DecodePicture(std::string_view bytes, std::string* error = nullptr);

}  // namespace platform
