#include "platform/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

struct LogSink {
    std::mutex mutex;
    int fd = -1;
    bool failed = false;  // the last write failed: open the file again at the next line
    std::filesystem::path path;
    // Lines that could not reach the file since it last worked (a full disk).
    std::uint64_t lost = 0;
    LogLevel echoLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

LogSink& Sink() {
    // The local static is initialised once, even when threads race to the first call.
    static LogSink* sink = new LogSink();  // never destroyed: threads may log during exit
    return *sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "Warning: ";
        case LogLevel::Error: return "Error: ";
        case LogLevel::Out: return "";
    }
    return "";
}

// Opens the log file for appending. Only a regular file is used: a FIFO would block the
// game at start (nothing reads it) and a device is no log. -1 (with the reason) otherwise.
int OpenLogFile(const std::filesystem::path& path, std::string& reason) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        // A FIFO without a reader refuses a non-blocking open with ENXIO.
        reason = errno == ENXIO ? "not a regular file" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = "not a regular file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Appends a line to the log file. After a failed write (the disk was full for a moment) the
// file is opened again at the next line; what was lost in between is counted and said once
// it works again.
void WriteToFile(LogSink& sink, LogLevel level, std::string_view text) {
    if (sink.path.empty()) return;
    if (sink.fd < 0 || sink.failed) {
        if (sink.fd >= 0) ::close(sink.fd);
        std::string reason;
        sink.fd = OpenLogFile(sink.path, reason);
        sink.failed = false;
        if (sink.fd < 0) {
            ++sink.lost;
            return;
        }
        if (sink.lost > 0) {
            const std::string note =
                "Warning: " + std::to_string(sink.lost) + " log line(s) could not be written to this file\n";
            if (!WriteAll(sink.fd, note)) {
                sink.failed = true;
                ++sink.lost;
                return;
            }
            sink.lost = 0;
        }
    }
    std::string line = Prefix(level);
    line.append(text);
    line += '\n';
    if (!WriteAll(sink.fd, line)) {
        if (sink.lost == 0) std::fprintf(stderr, "Warning: cannot write the log file %s\n", sink.path.c_str());
        sink.failed = true;
        ++sink.lost;
    }
}

}  // namespace

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Out(std::string_view text) { Write(LogLevel::Out, text); }

void Log::SetFile(const std::filesystem::path& path) {
    auto& sink = Sink();
    std::lock_guard lock(sink.mutex);
    if (sink.fd >= 0) ::close(sink.fd);
    sink.fd = -1;
    sink.failed = false;
    sink.path = path;
    sink.lost = 0;
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string reason;
    sink.fd = OpenLogFile(path, reason);
    if (sink.fd >= 0) return;
    if (reason == "not a regular file") {
        // Something else sits at the log's name: never write into it, and stop trying.
        std::fprintf(stderr, "Warning: the log file %s is not a regular file; the game runs without a log file\n",
                     path.c_str());
        sink.path.clear();
        return;
    }
    std::fprintf(stderr, "Warning: cannot open log file %s: %s\n", path.c_str(), reason.c_str());
}

void Log::SetEchoLevel(LogLevel level) {
    auto& sink = Sink();
    std::lock_guard lock(sink.mutex);
    sink.echoLevel = level;
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& sink = Sink();
    std::lock_guard lock(sink.mutex);
    // Out compares greater than Error, so without this branch it would pass the echo test at any
    // level and go to stderr.
    if (level == LogLevel::Out) {
        std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(stdout);
    } else if (level >= sink.echoLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    WriteToFile(sink, level, text);
    for (LogCapture* c : sink.captures) c->Add(level, text);
}

LogCapture::LogCapture() : _state(new State()) {
    auto& sink = Sink();
    std::lock_guard lock(sink.mutex);
    sink.captures.push_back(this);
}

LogCapture::~LogCapture() {
    {
        // Unregister under the sink's mutex before freeing the state: Write holds that mutex while
        // it calls Add, so no line can arrive once this block ends.
        auto& sink = Sink();
        std::lock_guard lock(sink.mutex);
        auto& v = sink.captures;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    delete _state;
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    // Readers such as Lines and Count take only this mutex, not the sink's, so Add needs it as
    // well.
    std::lock_guard lock(_state->mutex);
    _state->lines.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_state->mutex);
    return static_cast<int>(std::count_if(_state->lines.begin(), _state->lines.end(),
        [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

}  // namespace platform
