// CommitJournal: several store files replaced as one change, even across a kill.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The journal is one JSON file beside the stores, {"<file name>": "<its whole new content>"},
// written (atomically) before any of the files; once every file holds its content it is
// removed. A kill in between leaves the journal, and Replay at the next start writes the
// files from it, so they end up all old (no journal yet) or all new. Only file names of
// the journal's own folder, from a fixed list, are ever written.
class CommitJournal {
public:
    using Files = std::vector<std::pair<std::filesystem::path, std::string>>;  // file, content

    // allowed: the names (no folders) a journal may hold.
    CommitJournal(std::filesystem::path journal, std::vector<std::string> allowed);

    // Writes every file of files, which must sit in the journal's folder. False (with the
    // reason) when some part failed: the journal then stays and holds this change, so a
    // restart finishes it; the caller keeps the change and writes it again with Write.
    bool Write(const Files& files, std::string& error);

    // A journal is on disk (a commit is unfinished): every later write must go through it.
    bool pending() const { return _pending; }

    // Finishes the commit a kill interrupted: writes each file the journal names, then
    // removes it. A damaged journal is moved aside unread. Logs what it did.
    void Replay();

    const std::filesystem::path& file() const { return _journal; }

private:
    std::filesystem::path _journal;
    std::vector<std::string> _allowed;
    bool _pending = false;
};

}  // namespace platform
