// The data folder's lock (one game process per folder) and a log file that is no regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/core/data_dir.h"
#include "platform/core/log.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

TEST(DataDirLock, ASecondProcessFindsTheFolderInUseUntilTheFirstEnds) {
    testing::TempFolder folder;
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetDataDir(folder.path());
        const char ok = LockDataDir().result == DataDirLock::Result::Locked ? 'y' : 'n';
        if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
        char end = 0;
        if (::read(done[0], &end, 1) < 0) ::_exit(1);
        ::_exit(0);  // the lock goes with the process
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');

    SetDataDir(folder.path());
    const DataDirLock busy = LockDataDir();
    EXPECT_EQ(busy.result, DataDirLock::Result::InUse);
    EXPECT_EQ(busy.detail, std::to_string(child));

    ASSERT_EQ(::write(done[1], "x", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(LockDataDir().result, DataDirLock::Result::Locked);
    UnlockDataDir();
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST(LogFile, AFifoAtTheLogsNameIsNeverOpenedAndSaidSo) {
    testing::TempFolder folder;
    const auto fifo = folder / "lumiray.log";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    Log::SetFile(fifo);  // would block here, waiting for a reader, if it opened the FIFO
    Log::Info("a line with nowhere to go");
    const std::string err = ::testing::internal::GetCapturedStderr();
    Log::SetFile({});
    EXPECT_NE(err.find("is not a regular file; the game runs without a log file"), std::string::npos) << err;
}

}  // namespace
}  // namespace platform
