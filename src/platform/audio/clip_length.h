// Clip lengths read from file headers (WAV, Ogg Vorbis, Ogg Opus) without decoding the
// sound, so the silent output knows how long each clip plays.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Length in seconds; nullopt when the file is unreadable or not one of the formats.
std::optional<double> ReadClipLength(const std::filesystem::path& file);
// The same from the file's bytes.
std::optional<double> ClipLengthFromBytes(std::string_view bytes);

}  // namespace platform
