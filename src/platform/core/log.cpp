/*
 * Sends log lines to the console, the log file and the registered captures. The state sits in one
 * process-wide sink, and Write holds its mutex for the whole trip, so lines from different threads
 * reach these destinations in the same order. A capture adds itself to the sink when constructed
 * and removes itself when destroyed. The lock order is sink first, then capture, so code holding a
 * capture's mutex must not log.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace platform {

namespace {

struct LogSink {
    std::mutex mutex;
    std::ofstream file;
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

// Appends a line to the log file. A failed write (the disk was full for a moment) leaves the
// stream failed for good, so the file is opened again at the next line; what was lost in
// between is counted and said once it works again.
void WriteToFile(LogSink& sink, LogLevel level, std::string_view text) {
    // An empty path means file logging is off, so the line does not count as lost.
    if (sink.path.empty()) return;
    if (!sink.file.is_open() || !sink.file.good()) {
        sink.file.close();
        sink.file.clear();
        // Append mode keeps the lines already in the file.
        sink.file.open(sink.path, std::ios::app);
        if (!sink.file) {
            ++sink.lost;
            return;
        }
        // If a write fails and the next reopening fails too, lost is 2; the first successful
        // reopening then reports 2 lines before the current one. The count is reset only after
        // that report is flushed, so a failed report keeps it.
        if (sink.lost > 0) {
            sink.file << "Warning: " << sink.lost << " log line(s) could not be written to this file\n";
            sink.file.flush();
            if (!sink.file.good()) {
                ++sink.lost;
                return;
            }
            sink.lost = 0;
        }
    }
    sink.file << Prefix(level) << text << '\n';
    // Flushing each line hands it to the system at once and makes a failed write show in good()
    // here, not at some later line.
    sink.file.flush();
    if (!sink.file.good()) {
        if (sink.lost == 0) std::fprintf(stderr, "Warning: cannot write the log file %s\n", sink.path.c_str());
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
    sink.file.close();
    sink.file.clear();
    sink.path = path;
    sink.lost = 0;
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    sink.file.open(path, std::ios::app);
    if (!sink.file) std::fprintf(stderr, "Warning: cannot open log file %s\n", path.c_str());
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
