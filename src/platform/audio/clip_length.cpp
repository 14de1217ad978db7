/*
 * Works out how long a sound lasts from its header fields, without decoding samples.
 * ReadClipLength loads the bytes, ClipLengthFromBytes picks a parser by the first four of them,
 * and WavLength or OggLength divides a sample or byte count by a rate. The little-endian readers
 * underneath do no bounds checks, so each parser compares sizes before it reads. Input that cannot
 * be parsed gives nullopt, which callers can tell from a length of zero.
 */
#include "platform/audio/clip_length.h"

#include <cstdint>
#include <cstring>

#include "platform/core/resources.h"

namespace platform {

namespace {

// The casts to unsigned char keep bytes of 0x80 and above from sign-extending: 0x44 0xAC reads as
// 0xAC44, which is 44100. The caller makes sure that at + 1 is inside b.
std::uint32_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
std::uint32_t Le32(std::string_view b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
std::uint64_t Le64(std::string_view b, std::size_t at) {
    return static_cast<std::uint64_t>(Le32(b, at)) | static_cast<std::uint64_t>(Le32(b, at + 4)) << 32;
}

std::optional<double> WavLength(std::string_view b) {
    if (b.size() < 12 || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t format = 0, rate = 0, byteRate = 0, blockAlign = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // Walks the chunks, each an 8-byte header (id, size) followed by its body, until the data
    // chunk gives the answer.
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint64_t size = Le32(b, at + 4);
        std::size_t body = at + 8;
        std::uint64_t available = b.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16) return std::nullopt;
            format = Le16(b, body);
            rate = Le32(b, body + 4);
            byteRate = Le32(b, body + 8);
            blockAlign = Le16(b, body + 12);
            haveFormat = true;
        } else if (id == "data") {
            // The format chunk has to come before the data, and a zero in any of these fields
            // would end up as a divisor below.
            if (!haveFormat || rate == 0 || blockAlign == 0 || byteRate == 0) return std::nullopt;
            // A file cut short (or written by a streaming encoder) holds less than it claims.
            std::uint64_t bytes = size < available ? size : available;
            constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
            // Uncompressed sound counts whole frames: 22050 bytes at 2 bytes a frame and 22050 Hz
            // are 11025 frames, 0.5 s. Other formats have no fixed bytes per sample, so the
            // average byte rate is used.
            if (format == kPcm || format == kFloat || format == kExtensible)
                return static_cast<double>(bytes / blockAlign) / rate;
            return static_cast<double>(bytes) / byteRate;
        }
        if (size > available) break;
        // Chunks are padded to an even size, so a body of 5 bytes takes up 6.
        at = body + static_cast<std::size_t>(size) + (size & 1);
    }
    return std::nullopt;
}

// One Ogg page header at `at`: granule position, serial and where its payload starts.
struct OggPage {
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
    std::size_t payload = 0;
    std::size_t payloadSize = 0;
};

std::optional<OggPage> ReadOggPage(std::string_view b, std::size_t at) {
    if (at + 27 > b.size() || b.substr(at, 4) != "OggS" || b[at + 4] != 0) return std::nullopt;
    std::size_t segments = static_cast<unsigned char>(b[at + 26]);
    if (at + 27 + segments > b.size()) return std::nullopt;
    OggPage page;
    page.granule = Le64(b, at + 6);
    page.serial = Le32(b, at + 14);
    page.payload = at + 27 + segments;
    // The payload size is the sum of the segment table: entries 255 and 45 make 300 bytes.
    for (std::size_t i = 0; i < segments; ++i) page.payloadSize += static_cast<unsigned char>(b[at + 27 + i]);
    return page;
}

std::optional<double> OggLength(std::string_view b) {
    auto first = ReadOggPage(b, 0);
    if (!first) return std::nullopt;
    // substr shortens the packet when the file ends early, so the size checks below also cover a
    // truncated header.
    std::string_view packet = b.substr(first->payload, first->payloadSize);
    double rate = 0;
    std::uint64_t preSkip = 0;
    if (packet.size() >= 16 && packet.substr(0, 7) == std::string_view("\x01vorbis", 7)) {
        rate = Le32(packet, 12);
    } else if (packet.size() >= 12 && packet.substr(0, 8) == "OpusHead") {
        rate = 48000;  // Opus granule positions always count 48 kHz samples
        preSkip = Le16(packet, 10);
    } else {
        return std::nullopt;
    }
    if (rate <= 0) return std::nullopt;
    // The last page of the stream carries its total sample count.
    constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
    // Searches backwards from the last place where a 27-byte page header fits. The serial check
    // skips pages of other streams, and a granule with all bits set means that no packet ends on
    // that page.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (b[at] == 'O') {
            auto page = ReadOggPage(b, at);
            if (page && page->serial == first->serial && page->granule != kNoGranule) {
                // Opus counts its lead-in samples too: granule 48312 with a pre-skip of 312 is
                // 48000 samples, 1 s. A granule below the pre-skip gives 0 and does not wrap
                // round.
                std::uint64_t samples = page->granule > preSkip ? page->granule - preSkip : 0;
                return static_cast<double>(samples) / rate;
            }
        }
        if (at == 0) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ClipLengthFromBytes(std::string_view bytes) {
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "RIFF") return WavLength(bytes);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return OggLength(bytes);
    return std::nullopt;
}

std::optional<double> ReadClipLength(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    return ClipLengthFromBytes(*bytes);
}

}  // namespace platform
