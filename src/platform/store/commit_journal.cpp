/*
 * Replaces several files as one change by writing all their new contents to a journal first. Write
 * goes from journal to files to removal of the journal, and a failure after the first step leaves
 * the journal in place. Replay takes the same path from the journal's contents after checking
 * every entry. The pending flag follows whether a journal is still on disk.
 */
#include "platform/store/commit_journal.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_read.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/store/store_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Two store files of at most 16 MB each, as text in one JSON object.
constexpr std::size_t kMaxJournalBytes = std::size_t{80} << 20;
}  // namespace

CommitJournal::CommitJournal(fs::path journal, std::vector<std::string> allowed)
    : _journal(std::move(journal)), _allowed(std::move(allowed)) {
    std::error_code ec;
    // The link itself is checked, not its target, so a dangling link also counts as a journal.
    _pending = fs::exists(fs::symlink_status(_journal, ec));
}

bool CommitJournal::Write(const Files& files, std::string& error) {
    nlohmann::json doc = nlohmann::json::object();
    // Folders are dropped here, and Replay puts the names back under the journal's own folder.
    for (const auto& [file, content] : files) doc[file.filename().string()] = content;
    const std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!store_file::WriteAtomic(_journal, text, error)) return false;  // nothing changed yet
    _pending = true;
    for (const auto& [file, content] : files) {
        if (!store_file::WriteAtomic(file, content, error)) return false;
    }
    // The removal has to last: a journal that came back after a restart would put old contents
    // over newer files.
    if (!store_file::RemoveDurably(_journal, error)) return false;
    _pending = false;
    return true;
}

void CommitJournal::Replay() {
    std::error_code ec;
    _pending = fs::exists(fs::symlink_status(_journal, ec));
    if (!_pending) return;
    std::string error;
    auto doc = ReadJsonFile(_journal, error, ReadLimits{kMaxJournalBytes, 2});
    bool valid = doc && doc->is_object();
    if (valid) {
        // All entries are checked before the first write, so one unexpected name stops the whole
        // replay.
        for (const auto& [name, content] : doc->items()) {
            const bool known = std::find(_allowed.begin(), _allowed.end(), name) != _allowed.end();
            if (!known || !content.is_string()) {
                valid = false;
                error = Format("{0}: unexpected entry \"{1}\"", _journal.string(), name);
            }
        }
    }
    if (!valid) {
        std::string moveError;
        const auto kept = store_file::MoveAside(_journal, moveError);
        Log::Warning(Format("Settings journal {0} is damaged ({1}); it is not replayed and is kept as {2}",
                            _journal.string(), error, kept ? kept->string() : moveError));
        // If the move failed, the journal is still in place and stays pending.
        _pending = kept == std::nullopt;
        return;
    }
    for (const auto& [name, content] : doc->items()) {
        if (!store_file::WriteAtomic(_journal.parent_path() / name, content.get_ref<const std::string&>(), error)) {
            Log::Error(Format("Cannot finish the interrupted settings write from {0}: {1}; it is tried again at the "
                              "next write",
                              _journal.string(), error));
            // The journal stays. Entries hold whole contents, so writing some files twice does no
            // harm.
            return;
        }
    }
    if (!store_file::RemoveDurably(_journal, error)) {
        Log::Error(Format("Cannot remove the settings journal {0}: {1}", _journal.string(), error));
        return;
    }
    _pending = false;
    Log::Info(Format("Finished an interrupted settings write from {0}", _journal.string()));
}

}  // namespace platform
