// A process killed with SIGKILL in the middle of writing leaves both stores readable, holding
// the last value whose Set had returned (or the one being written).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/protected_store.h"
#include "platform/store/settings_store.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

constexpr const char* kSecret = "crash secret";

// Child: writes 1, 2, 3, ... to both stores and reports each value once both Sets returned.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int reportFd) {
    SettingsStore plain(folder / "settings.json");
    ProtectedStore secured(folder / "protected.json", kSecret);
    for (int i = 1;; ++i) {
        plain.SetInt("counter", i);
        secured.SetInt("counter", i);
        if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(1);
    }
}

// Reads reports until at least `wanted` arrived, or everything left after the writer died.
void ReadReports(int fd, std::vector<int>& reports, std::string& partial, size_t wanted) {
    char buffer[4096];
    while (reports.size() < wanted) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        partial.append(buffer, static_cast<size_t>(n));
        while (partial.size() >= sizeof(int)) {
            int value = 0;
            std::memcpy(&value, partial.data(), sizeof value);
            reports.push_back(value);
            partial.erase(0, sizeof value);
        }
    }
}

TEST(StoreCrash, KilledWriterLeavesTheLastCompletedValue) {
    // Several rounds, killed after different amounts of work, to land in different steps of a write.
    for (size_t killAfter : {1u, 17u, 60u, 151u, 240u}) {
        testing::TempFolder folder;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteForever(folder.path(), fds[1]);
        }
        ::close(fds[1]);

        std::vector<int> reports;
        std::string partial;
        ReadReports(fds[0], reports, partial, killAfter);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped before it was killed";
        ReadReports(fds[0], reports, partial, SIZE_MAX);  // whatever it reported before dying
        ::close(fds[0]);
        ASSERT_FALSE(reports.empty());
        const int last = reports.back();

        LogCapture log;
        const int plain = SettingsStore(folder / "settings.json").GetInt("counter", -1);
        const int secured = ProtectedStore(folder / "protected.json", kSecret).GetInt("counter", -1);
        EXPECT_TRUE(plain == last || plain == last + 1) << "plain " << plain << ", last reported " << last;
        EXPECT_TRUE(secured == last || secured == last + 1) << "protected " << secured << ", last reported " << last;
        EXPECT_TRUE(log.Lines().empty()) << "reopening logged: " << log.Lines().front().text;
    }
}

}  // namespace
}  // namespace platform
