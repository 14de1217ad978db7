// Log: info, warning and error lines to stderr and the log file, plus a separate
// standard-output channel; a capture lets tests read what was written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error, Out };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // The channel for code that writes to standard output rather than the log.
    static void Out(std::string_view text);

    // Also append every line to this file (created with its folder); empty path stops it.
    static void SetFile(const std::filesystem::path& path);
    // Lines below this level are not echoed to stderr (they are still captured and filed).
    static void SetEchoLevel(LogLevel level);

    // Thread-safe; may be called from worker threads.
    static void Write(LogLevel level, std::string_view text);
};

// Records every line written while it lives (captures nest; each sees all lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // True when some captured line contains text.
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);
    struct State;
    State* _state;
};

}  // namespace platform
