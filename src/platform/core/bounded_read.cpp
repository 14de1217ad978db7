/*
 * Turns files and texts from outside into checked strings, JSON values and numbers, with failure
 * shown by a false or empty result. The reading functions build on each other: ReadJsonFile gets
 * the bytes from ReadRegularFile and hands them to ParseJson, which checks size and nesting before
 * it parses. A text that fails is parsed a second time, only to learn where and why. Nothing is
 * kept between calls, and error is written only on failure.
 */
#include "platform/core/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

namespace platform {

using nlohmann::json;

namespace {

// Finds where a text that failed to parse went wrong (the DOM parser only says that it did).
class ErrorFinder : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        offset = position;
        reason = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." -> the part after ": "
        if (const auto colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
        // 35 is the length of that prefix; a fault elsewhere, such as in an object key, keeps its
        // own wording.
        if (reason.rfind("syntax error while parsing value - ", 0) == 0) reason.erase(0, 35);
        // The text around the fault may be a secret (a key in a settings file): the place is enough.
        if (const auto quoted = reason.find("; last read:"); quoted != std::string::npos) reason.erase(quoted);
        return false;
    }
    std::size_t offset = 0;
    std::string reason = "invalid JSON";
};

// The offset of the first bracket deeper than maxDepth, outside strings; npos when none is.
std::size_t TooDeepAt(std::string_view text, int maxDepth) {
    // With maxDepth 2, "[[[" counts 1, 2, 3 and returns offset 2, the third bracket.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" inside a string does not end it.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            // May go below zero on unbalanced text; the parser refuses such text at the stray
            // bracket.
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::string TextPosition(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& error) {
    auto fail = [&](const std::string& why) {
        error = file.string() + ": " + why;
        return std::nullopt;
    };
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(std::strerror(errno));
    // Closes the descriptor on each way out below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks the open descriptor, not the path, so the checks hold for the very file that is read.
    if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    std::string content;
    content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(std::strerror(errno));
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
        // Checked again because the file may grow while it is read, and some files, such as those
        // in /proc, report a size of 0.
        if (content.size() > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
    return content;
}

std::optional<json> ParseJson(std::string_view text, std::string_view where, std::string& error,
                              const ReadLimits& limits) {
    if (text.size() > limits.maxBytes) {
        error = std::string(where) + ": larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    if (const std::size_t at = TooDeepAt(text, limits.maxDepth); at != std::string_view::npos) {
        error = std::string(where) + ": " + TextPosition(text, at) + ": nested deeper than " +
                std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions switched off, a failed parse comes back as a discarded value.
    json value = json::parse(text, nullptr, false);
    if (!value.is_discarded()) return value;
    ErrorFinder finder;
    json::sax_parse(text, &finder, nlohmann::detail::input_format_t::json, true);
    // The reported position is one past the character that broke the text.
    const std::size_t offset = finder.offset > 0 ? finder.offset - 1 : 0;
    error = std::string(where) + ": " + TextPosition(text, offset) + ": " + finder.reason;
    return std::nullopt;
}

std::optional<json> ReadJsonFile(const std::filesystem::path& file, std::string& error, const ReadLimits& limits) {
    auto text = ReadRegularFile(file, limits.maxBytes, error);
    if (!text) return std::nullopt;
    return ParseJson(*text, file.string(), error, limits);
}

bool JsonToFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Compared as a double first, because converting a value beyond float's range would be
    // undefined. On refusal out keeps its old value.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonToInt(const json& j, int& out) {
    // Unsigned comes first because is_number_integer is true for it too; read as int64, 2^64-1
    // would turn into -1 and pass the range check.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto s = j.get<std::int64_t>();
        if (s < INT_MIN || s > INT_MAX) return false;
        out = static_cast<int>(s);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The negated range test also refuses NaN. 2.0 passes and gives 2; 1.5 differs from its
        // truncated value and is refused.
        if (!(d >= INT_MIN && d <= INT_MAX) || d != std::trunc(d)) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

}  // namespace platform
