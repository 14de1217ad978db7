#include "platform/store/store_pair.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/store/protected_store.h"
#include "platform/store/settings_store.h"
#include "platform/store/store_file.h"

namespace platform {

namespace {
std::vector<std::string> JournalNames(const SettingsStore& plain, const ProtectedStore& secured) {
    return {plain.file().filename().string(), secured.file().filename().string()};
}
}  // namespace

StorePair::StorePair(SettingsStore& plain, ProtectedStore& secured, std::filesystem::path journal)
    : _plain(plain), _protected(secured), _journal(std::move(journal), JournalNames(plain, secured)) {
    _plain._mutex = _protected._mutex;
    _plain._pair = this;
    _protected._pair = this;
    _together = _journal.pending();
}

StorePair::~StorePair() {
    _plain._pair = nullptr;
    _protected._pair = nullptr;
}

void StorePair::Commit(bool plainChanged, bool protectedChanged) {
    const bool together = _together || _journal.pending() || (plainChanged && protectedChanged);
    if (!together) {
        if (plainChanged) _plain.SaveAlone();
        if (protectedChanged) _protected.SaveAlone();
        return;
    }
    auto plainContent = _plain.Content();
    auto protectedContent = _protected.Content();
    if (!plainContent || !protectedContent) {
        _plain._unsaved = _protected._unsaved = true;
        _together = true;
        Log::Error(Format("Settings files {0} and {1} are not written: one of them cannot be (see above); both changes "
                          "are kept to be written together",
                          _plain._file.string(), _protected._file.string()));
        return;
    }
    std::string error;
    const bool ok = _journal.Write({{_plain._file, *plainContent}, {_protected._file, *protectedContent}}, error);
    _plain._unsaved = _protected._unsaved = !ok;
    _together = !ok;
    if (!ok) {
        Log::Error(Format("Cannot save settings files {0} and {1} together: {2}; the changes are kept and written "
                          "again at the next change",
                          _plain._file.string(), _protected._file.string(), error));
    }
}

void StorePair::BeginGroup() {
    std::scoped_lock lock(*_plain._mutex);
    ++_plain._groupDepth;
    ++_protected._groupDepth;
}

void StorePair::EndGroup() {
    std::scoped_lock lock(*_plain._mutex);
    if (_plain._groupDepth == 0 || _protected._groupDepth == 0) return;
    --_plain._groupDepth;
    --_protected._groupDepth;
    if (_plain._groupDepth > 0 || _protected._groupDepth > 0) return;
    const bool plainChanged = _plain._groupChanged, protectedChanged = _protected._groupChanged;
    _plain._groupChanged = _protected._groupChanged = false;
    if (plainChanged || protectedChanged) Commit(plainChanged, protectedChanged);
}

void StorePair::Reopen(std::filesystem::path journal) {
    std::scoped_lock lock(*_plain._mutex);
    _journal = CommitJournal(std::move(journal), JournalNames(_plain, _protected));
    _journal.Replay();
    _together = _journal.pending();
}

}  // namespace platform
