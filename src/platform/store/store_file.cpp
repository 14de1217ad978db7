#include "platform/store/store_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/core/bounded_read.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"

namespace platform::store_file {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A store file holds a flat object of small entries: nothing deeper, nothing near this size.
constexpr std::size_t kMaxStoreBytes = std::size_t{16} << 20;
constexpr ReadLimits kStoreLimits{kMaxStoreBytes, 8};

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string SystemError(std::string_view what, const fs::path& path) {
    // Copied before anything else, because formatting may allocate and change errno. Call this
    // straight after the call that failed, before any cleanup.
    const int err = errno;
    return Format("{0} {1}: {2}", what, path.string(), std::strerror(err));
}

fs::path FolderOf(const fs::path& file) {
    // A bare name such as "settings.json" has an empty parent path, which open() would reject.
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

struct Faults {
    std::mutex mutex;
    StepHook hook;
    int steps = 0;
    int failed = 0;
};

Faults& FaultState() {
    static Faults faults;
    return faults;
}

int EnvNumber(const char* name) {
#ifdef LUMIRAY_STORE_FAULTS
    if (const char* v = std::getenv(name); v && *v) return std::atoi(v);
#else
    (void)name;
#endif
    return 0;
}

// Counts one step and applies the fault planned for it; false (with the reason) fails it.
bool TakeStep(const fs::path& target, std::string& error) {
    Faults& f = FaultState();
    StepFault fault = StepFault::None;
    {
        std::scoped_lock lock(f.mutex);
        const int step = ++f.steps;
        if (f.hook) {
            fault = f.hook(step, target);
        } else {
            static const int killAt = EnvNumber("LUMIRAY_STORE_KILL_AT");
            static const int failAt = EnvNumber("LUMIRAY_STORE_FAIL_AT");
            static const int failCount = std::max(1, EnvNumber("LUMIRAY_STORE_FAIL_COUNT"));
            if (killAt > 0 && step == killAt) fault = StepFault::Kill;
            else if (failAt > 0 && step >= failAt && f.failed < failCount) {
                ++f.failed;
                fault = StepFault::Fail;
            }
        }
    }
    if (fault == StepFault::Kill) {
        ::kill(::getpid(), SIGKILL);
        ::pause();
    }
    if (fault == StepFault::Fail) {
        error = Format("cannot replace {0}: injected failure", target.string());
        return false;
    }
    return true;
}

// Makes a rename or a new file in the folder durable.
bool SyncFolder(const fs::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = SystemError("cannot open folder", folder);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    // The message is made before close, which could overwrite errno.
    if (!ok) error = SystemError("cannot sync folder", folder);
    ::close(fd);
    return ok;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        // write may take only part of the data: if 10 of 25 bytes go out, the next round sends the
        // other 15. A call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The entries of the lines that are whole on their own; used when the file is not valid JSON.
void Salvage(std::string_view text, Contents& out) {
    size_t start = 0;
    // The text need not end in a newline: the last line then ends at text.size() and start moves
    // one past it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line == "{" || line == "}") continue;
        // The comma belongs to the list, not to the entry: `"a": {"int": 1},` becomes `{"a":
        // {"int": 1}}`, which parses on its own.
        if (line.back() == ',') line.remove_suffix(1);
        std::string wrapped = "{";
        wrapped.append(line);
        wrapped += '}';
        std::string error;
        auto one = ParseJson(wrapped, "", error, kStoreLimits);
        // A line holding two entries is dropped, as is one that does not parse.
        if (one && one->is_object() && one->size() == 1) {
            out.entries.emplace_back(one->begin().key(), one->begin().value());
        }
    }
}

}  // namespace

Contents Read(const fs::path& file) {
    Contents out;
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    // A missing file is an empty store and not damage. The link itself is examined, so a link that
    // leads nowhere counts as present.
    if (!fs::exists(status)) return out;

    std::string error;
    const auto text = ReadRegularFile(file, kMaxStoreBytes, error);
    if (!text) {
        // Unreadable (a folder, a FIFO, a device, too large, no permission): damaged, so that it
        // is moved aside and kept rather than read or replaced.
        Log::Warning("Settings file " + error);
        out.damaged = true;
        return out;
    }

    auto whole = ParseJson(*text, file.string(), error, kStoreLimits);
    if (whole && whole->is_object()) {
        for (auto& [key, value] : whole->items()) out.entries.emplace_back(key, value);
        return out;
    }
    out.damaged = true;
    // Valid JSON that is not an object, such as [1, 2], is damaged too but has no entries to
    // salvage.
    if (!whole) {
        Log::Warning("Settings file " + error);
        Salvage(*text, out);
    }
    return out;
}

std::string FormatEntries(const std::map<std::string, json, std::less<>>& entries) {
    std::string text = "{\n";
    size_t left = entries.size();
    for (const auto& [key, value] : entries) {
        // Compact output has no line breaks, and a newline inside a string is written as \n, so an
        // entry cannot spread over two lines.
        text += json(key).dump(-1, ' ', false, json::error_handler_t::replace);
        text += ": ";
        text += value.dump(-1, ' ', false, json::error_handler_t::replace);
        // The last entry gets no comma. An empty map gives "{" and "}" on two lines.
        text += --left ? ",\n" : "\n";
    }
    text += "}\n";
    return text;
}

bool IsJsonText(std::string_view text) {
    // The default dump throws on invalid UTF-8, and that is the whole test.
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

bool WriteAtomic(const fs::path& file, std::string_view content, std::string& error) {
    const fs::path folder = FolderOf(file);
    std::error_code ec;
    fs::create_directories(folder, ec);  // a failure shows up below with a clearer reason

    static std::atomic<unsigned> written{0};
    fs::path tmp = file;
    tmp += Format(".tmp.{0}.{1}", static_cast<long>(::getpid()), written.fetch_add(1));
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = SystemError("cannot create", tmp);
        return false;
    }
    bool ok = WriteAll(fd, content);
    if (!ok) error = SystemError("cannot write", tmp);
    if (ok && ::fsync(fd) != 0) {
        error = SystemError("cannot sync", tmp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = SystemError("cannot close", tmp);
        ok = false;
    }
    if (ok && !TakeStep(file, error)) ok = false;
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
        error = SystemError("cannot replace", file);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    return SyncFolder(folder, error);
}

bool RemoveDurably(const fs::path& file, std::string& error) {
    if (!TakeStep(file, error)) return false;
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        error = SystemError("cannot remove", file);
        return false;
    }
    return SyncFolder(FolderOf(file), error);
}

namespace {
// "<name>.tmp.<digits>.<digits>", as WriteAtomic names them.
bool IsTempName(std::string_view name) {
    const auto at = name.rfind(".tmp.");
    if (at == std::string_view::npos || at == 0) return false;
    std::string_view rest = name.substr(at + 5);
    const auto dot = rest.find('.');
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dot != std::string_view::npos && digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}
}  // namespace

void RemoveStaleTemps(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsTempName(name)) continue;
        std::error_code removeError;
        if (entry.is_regular_file(removeError) || entry.is_symlink(removeError)) fs::remove(entry.path(), removeError);
    }
}

void SetStepHook(StepHook hook) {
    Faults& f = FaultState();
    std::scoped_lock lock(f.mutex);
    f.hook = std::move(hook);
}

int StepsTaken() {
    Faults& f = FaultState();
    std::scoped_lock lock(f.mutex);
    return f.steps;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    for (int n = 0; n < 10000; ++n) {
        fs::path target = file;
        target += n == 0 ? std::string(".corrupt") : Format(".corrupt.{0}", n);
        std::error_code ec;
        // rename would silently replace an existing target, so taken names are skipped, including
        // links that lead nowhere.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (::rename(file.c_str(), target.c_str()) != 0) {
            error = SystemError("cannot rename", file);
            return std::nullopt;
        }
        if (!SyncFolder(FolderOf(file), error)) return std::nullopt;
        return target;
    }
    error = "too many kept copies of " + file.string();
    return std::nullopt;
}

// Both "QQ==" and "QR==" can decode to "A", but encoding "A" gives "QQ==", so "QR==" is refused.
std::optional<std::string> DecodeBase64(std::string_view text) {
    auto bytes = crypto::Base64Decode(text);
    // The decoder ignores the unused low bits of the last character; insist on the one true spelling.
    if (!bytes || crypto::Base64Encode(*bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace platform::store_file
