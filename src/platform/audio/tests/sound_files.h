// Test sound files made on the spot: PCM WAV tones and Ogg streams of a known length.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/temp_folder.h"

namespace platform::testing {

inline void PutLe(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
}

// A WAV file of frames sample frames; PCM (format 1) or IEEE float (format 3).
inline std::string WavBytes(std::uint32_t frames, std::uint32_t rate = 22050, std::uint16_t channels = 1,
                            std::uint16_t bits = 16, std::uint16_t format = 1) {
    const std::uint32_t blockAlign = channels * bits / 8;
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = 0.3 * std::sin(2 * 3.14159265358979 * 440 * i / rate);
        for (std::uint16_t c = 0; c < channels; ++c) {
            if (format == 3) {
                PutLe(data, std::bit_cast<std::uint32_t>(static_cast<float>(s)), 4);
            } else if (bits == 8) {
                PutLe(data, static_cast<std::uint8_t>(128 + s * 127), 1);
            } else {
                PutLe(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)), 2);
            }
        }
    }
    std::string out = "RIFF";
    PutLe(out, 4 + 8 + 16 + 8 + 8 + data.size(), 4);
    out += "WAVE";
    out += "LIST";  // a chunk before the format, as many editors write
    PutLe(out, 4, 4);
    out += "INFO";
    out += "fmt ";
    PutLe(out, 16, 4);
    PutLe(out, format, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, bits, 2);
    out += "data";
    PutLe(out, data.size(), 4);
    out += data;
    return out;
}

// One Ogg page holding payload as a single packet (payload under 255 bytes).
inline std::string OggPage(std::uint64_t granule, std::uint32_t serial, std::uint32_t sequence,
                           const std::string& payload) {
    std::string page = "OggS";
    page += '\0';                               // version
    page += static_cast<char>(sequence == 0 ? 2 : 0);  // beginning of stream
    PutLe(page, granule, 8);
    PutLe(page, serial, 4);
    PutLe(page, sequence, 4);
    PutLe(page, 0, 4);                          // checksum: not read
    page += static_cast<char>(1);
    page += static_cast<char>(payload.size());
    return page + payload;
}

inline std::string VorbisHead(std::uint32_t rate) {
    std::string p("\x01vorbis", 7);
    PutLe(p, 0, 4);  // version
    p += static_cast<char>(2);
    PutLe(p, rate, 4);
    PutLe(p, 0, 12);  // bit rates
    p += static_cast<char>(0xB8);
    p += static_cast<char>(1);
    return p;
}

inline std::string OpusHead(std::uint16_t preSkip) {
    std::string p = "OpusHead";
    p += static_cast<char>(1);
    p += static_cast<char>(2);
    PutLe(p, preSkip, 2);
    PutLe(p, 44100, 4);  // the input rate; granules still count 48 kHz
    PutLe(p, 0, 2);
    p += '\0';
    return p;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace platform::testing
