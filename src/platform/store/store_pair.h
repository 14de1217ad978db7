// StorePair: the process-wide plain and protected stores, whose writes must not split.
#pragma once

#include <filesystem>

#include "platform/store/commit_journal.h"

namespace platform {

class SettingsStore;
class ProtectedStore;

// Both stores share one lock. A change that touches both (coins and the hint they bought)
// is written through the journal, so a kill, a full disk or a failed rename leaves both
// files old or both new. After such a write failed, every write goes through the journal
// (both files together) until one succeeds, so nothing written later can split it.
class StorePair {
public:
    StorePair(SettingsStore& plain, ProtectedStore& secured, std::filesystem::path journal);
    ~StorePair();

    // Called with the shared lock held, once a store's change (outside any group) or a
    // group of both has ended: writes what changed, together when it must.
    void Commit(bool plainChanged, bool protectedChanged);
    // Opens a group on both stores / ends it and commits both in one write.
    void BeginGroup();
    void EndGroup();
    // Points the journal at another folder's and finishes a commit a kill left there. The
    // caller then opens both stores again.
    void Reopen(std::filesystem::path journal);

    CommitJournal& journal() { return _journal; }

private:
    SettingsStore& _plain;
    ProtectedStore& _protected;
    CommitJournal _journal;
    bool _together = false;  // a write of both failed: keep them together until one succeeds
};

}  // namespace platform
