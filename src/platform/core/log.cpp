#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace platform {

namespace {

struct LogSink {
    std::mutex mutex;
    std::ofstream file;
    LogLevel echoLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

LogSink& Sink() {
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
    if (level == LogLevel::Out) {
        std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(stdout);
    } else if (level >= sink.echoLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (sink.file.is_open()) {
        sink.file << Prefix(level) << text << '\n';
        sink.file.flush();
    }
    for (LogCapture* c : sink.captures) c->Add(level, text);
}

LogCapture::LogCapture() : _state(new State()) {
    auto& sink = Sink();
    std::lock_guard lock(sink.mutex);
    sink.captures.push_back(this);
}

LogCapture::~LogCapture() {
    {
        auto& sink = Sink();
        std::lock_guard lock(sink.mutex);
        auto& v = sink.captures;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    delete _state;
}

void LogCapture::Add(LogLevel level, std::string_view text) {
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
