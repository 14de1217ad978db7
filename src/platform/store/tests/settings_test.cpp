// The process-wide stores: where they live, reopening, and the protected store's secret.
#include "platform/store/settings.h"

#include <gtest/gtest.h>

#include "platform/core/data_dir.h"
#include "platform/core/log.h"
#include "platform/store/commit_journal.h"
#include "platform/store/store_file.h"
#include "platform/testing/temp_folder.h"

#include <sys/wait.h>
#include <unistd.h>
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Drives the process-wide stores against real temporary folders: a test points the data folder at
// one, reopens both stores, writes through them, then checks the files, the log or what a reopen
// reads back. The data folder, the secret and the step hook outlive a single test, so whatever a
// test changes has to be put back before the next one starts. The purchase tests at the end use
// the step hook to fail or kill at a chosen file step, and judge the result from a copy of the
// folder read as the next start would.
class SettingsTest : public ::testing::Test {
protected:
    // The folder must be set before Reopen, which is what makes the stores follow it. Tests that
    // rely on a certain secret set it before calling this, so the protected file is opened under
    // it.
    void UseFolder(const TempFolder& folder) {
        SetDataDir(folder.path());
        Settings::Reopen();
    }
    // Runs after the test body's own folders are destroyed, while _parking, a member, still
    // exists. Clearing the secret keeps it from reaching the next test.
    void TearDown() override {
        SetDataDir(_parking.path());
        Settings::SetProtectedSecret("");
        Settings::Reopen();
    }
    TempFolder _parking;  // the stores point here once a test's folders are gone
};

TEST_F(SettingsTest, BothStoresLiveInTheDataFolderAndFollowItOnReopen) {
    TempFolder a, b;
    Settings::SetProtectedSecret("build secret");
    UseFolder(a);
    SettingsStore& plain = Settings::Plain();
    ProtectedStore& secured = Settings::Protected();
    EXPECT_EQ(plain.file(), a / "settings.json");
    EXPECT_EQ(secured.file(), a / "protected.json");
    plain.SetInt("lumiray music", 0);
    secured.SetInt("lumiray coin", 650);
    EXPECT_TRUE(fs::exists(a / "settings.json"));
    EXPECT_TRUE(fs::exists(a / "protected.json"));

    UseFolder(b);  // the references taken above stay valid and now read folder b
    EXPECT_FALSE(plain.HasKey("lumiray music"));
    EXPECT_FALSE(secured.KeyExists("lumiray coin"));

    UseFolder(a);
    // The default 1 differs from the saved 0, so a lost entry could not pass for a kept one.
    EXPECT_EQ(plain.GetInt("lumiray music", 1), 0);
    EXPECT_EQ(secured.GetInt("lumiray coin"), 650);
}

TEST_F(SettingsTest, WithoutASecretAFileFromAnotherInstallIsRejected) {
    TempFolder mine, other;
    Settings::SetProtectedSecret("");
    // Capturing starts before the stores open, so the warning is caught whether opening or the
    // first write logs it.
    LogCapture log;
    UseFolder(mine);
    Settings::Protected().SetInt("lumiray coin", 777);
    EXPECT_TRUE(log.Contains("No protected-store secret was set"));
    EXPECT_TRUE(fs::exists(mine / "protected.key"));

    Settings::Reopen();  // the install's key is kept and reused
    EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 777);

    UseFolder(other);
    Settings::Protected().SetInt("lumiray energy", 5);
    // Only the sealed file is copied, not mine's key. The other folder keeps the key under which
    // its energy entry was sealed, so the coin entry cannot be opened there.
    fs::copy_file(mine / "protected.json", other / "protected.json", fs::copy_options::overwrite_existing);
    log.Clear();
    Settings::Reopen();
    EXPECT_FALSE(Settings::Protected().KeyExists("lumiray coin"));
    EXPECT_TRUE(log.Contains("\"lumiray coin\""));
}

TEST_F(SettingsTest, ADamagedKeyFileIsKeptAsideAndTheStoreFallsBackToDefaults) {
    TempFolder folder;
    Settings::SetProtectedSecret("");
    UseFolder(folder);
    Settings::Protected().SetInt("lumiray coin", 900);
    const std::string key = testing::ReadBytes(folder / "protected.key");
    // The mask keeps only the group and other bits; none of them set means that the owner alone
    // can access the key.
    EXPECT_EQ(fs::status(folder / "protected.key").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    testing::WriteBytes(folder / "protected.key", "not a key\n");
    LogCapture log;
    Settings::Reopen();
    // 500 is the default passed here, not the 900 written: the entry was sealed under the key that
    // was just overwritten.
    EXPECT_EQ(Settings::Protected().GetInt("lumiray coin", 500), 500);
    EXPECT_TRUE(log.Contains("key file"));
    EXPECT_TRUE(log.Contains("\"lumiray coin\""));
    // Nothing is destroyed: the old key and the store it opens are both kept.
    EXPECT_EQ(testing::ReadBytes(folder / "protected.key.corrupt"), "not a key\n");
    EXPECT_TRUE(fs::exists(folder / "protected.json.corrupt"));
    EXPECT_NE(testing::ReadBytes(folder / "protected.key"), key);
    // Writing and reopening once more shows that the replacement key was itself saved and can be
    // read back.
    Settings::Protected().SetInt("lumiray coin", 450);
    Settings::Reopen();
    EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 450);
}

TEST_F(SettingsTest, WithTheSameSecretTheFileMovesBetweenFolders) {
    TempFolder a, b;
    Settings::SetProtectedSecret("build secret");
    UseFolder(a);
    Settings::Protected().SetString("lumiray lastlogin", "3/14/2025 7:05:09 PM");
    // The copy is made before the stores move to b, so opening them there reads it. With a secret
    // set, no key file has to travel along.
    fs::copy_file(a / "protected.json", b / "protected.json");
    UseFolder(b);
    EXPECT_EQ(Settings::Protected().GetString("lumiray lastlogin"), "3/14/2025 7:05:09 PM");
    EXPECT_FALSE(fs::exists(b / "protected.key"));

    Settings::SetProtectedSecret("another build");  // reopens the open store with the new secret
    EXPECT_FALSE(Settings::Protected().KeyExists("lumiray lastlogin"));
}

TEST_F(SettingsTest, AGroupReachesEachFileInOneWriteWhenItEnds) {
    TempFolder folder;
    Settings::SetProtectedSecret("build secret");
    UseFolder(folder);
    // Gives the file known bytes before the group, so that any early write inside it would show as
    // a difference.
    Settings::Protected().SetInt("lumiray coin", 500);
    const std::string before = testing::ReadBytes(folder / "protected.json");
    {
        SettingsGroup outer;
        Settings::Protected().SetInt("lumiray coin", 600);
        {
            SettingsGroup inner;  // nested groups write with the outermost
            Settings::Protected().SetInt("level package-0", 1);
            Settings::Plain().SetInt("lumiray 1 hint", 1);
        }
        // The inner group has already ended here; the unchanged files below show that its end
        // wrote nothing.
        Settings::Protected().SetInt("lumiray current level", 0);
        EXPECT_EQ(testing::ReadBytes(folder / "protected.json"), before);
        EXPECT_FALSE(fs::exists(folder / "settings.json"));
        EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 600);  // reads see the group at once
    }
    // Reopening drops the values held in memory, so the checks below read what the group's end put
    // on disk.
    Settings::Reopen();
    EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 600);
    EXPECT_EQ(Settings::Protected().GetInt("level package-0"), 1);
    EXPECT_TRUE(Settings::Protected().KeyExists("lumiray current level"));
    EXPECT_EQ(Settings::Plain().GetInt("lumiray 1 hint"), 1);
}

TEST_F(SettingsTest, AKeyThatCannotBeSavedHoldsProtectedWritesBackUntilItCan) {
    TempFolder folder;
    Settings::SetProtectedSecret("");
    // The key file cannot be written (as on a full disk).
    store_file::SetStepHook([](int, const fs::path& target) {
        // Only steps aimed at the key file fail. protected.json could still be written, so its
        // absence below is the store holding back, not the fault.
        return target.filename() == "protected.key" ? store_file::StepFault::Fail : store_file::StepFault::None;
    });
    LogCapture log;
    UseFolder(folder);
    Settings::Protected().SetInt("lumiray coin", 640);
    EXPECT_TRUE(log.Contains("Cannot save protected-store key file"));
    EXPECT_TRUE(log.Contains("is not written"));
    EXPECT_FALSE(fs::exists(folder / "protected.json"));  // nothing sealed under a key kept nowhere
    EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 640);

    store_file::SetStepHook({});
    Settings::Protected().SetInt("lumiray energy", 4);  // the next write saves the key, then the store
    EXPECT_TRUE(log.Contains("is saved"));
    // The 640 existed only in memory until the energy write took it along; after this reopen both
    // values must come from disk.
    Settings::Reopen();
    EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 640);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray energy"), 4);
}

TEST_F(SettingsTest, AMissingKeyFileIsNamedInWords) {
    TempFolder folder;
    Settings::SetProtectedSecret("");
    UseFolder(folder);
    Settings::Protected().SetInt("lumiray coin", 640);
    // protected.json stays in place, but nothing can open its entries without the key, so the 640
    // gives way to the default 500.
    fs::remove(folder / "protected.key");
    LogCapture log;
    Settings::Reopen();
    EXPECT_TRUE(log.Contains("protected.key is missing"));
    EXPECT_EQ(Settings::Protected().GetInt("lumiray coin", 500), 500);
}

TEST_F(SettingsTest, TemporaryFilesOfKilledWritersAreRemovedWhenTheStoresOpen) {
    TempFolder folder;
    // The first three names end in .tmp and two numbers and are removed, scores.json's included.
    // The last two lack the numbers and must survive.
    for (const char* name : {"settings.json.tmp.4242.0", "protected.json.tmp.17.3", "scores.json.tmp.9.12",
                             "notes.tmp.txt", "settings.json.tmp"})
        testing::WriteBytes(folder / name, "left over");
    UseFolder(folder);
    Settings::Plain().SetInt("lumiray music", 0);
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp.4242.0"));
    EXPECT_FALSE(fs::exists(folder / "protected.json.tmp.17.3"));
    EXPECT_FALSE(fs::exists(folder / "scores.json.tmp.9.12"));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp.txt"));  // not a name the stores write
    EXPECT_TRUE(fs::exists(folder / "settings.json.tmp"));
}

// ---- a purchase across both stores: coins in the protected one, the hint flag in the plain one

constexpr const char* kHint = "lumiray Uji Satu hint";

// The two values that must change together. 500 with hint 0 and 400 with hint 1 are whole states;
// 400 with 0, or 500 with 1, is a split purchase.
struct Purchase {
    int coins;
    int hint;
    bool operator==(const Purchase&) const = default;
};
// Lets a failed comparison print both values instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Purchase& p) { return os << p.coins << " coins, hint " << p.hint; }

// What the next start finds in folder: the unfinished commit finished, then both files read.
// Works on a copy, so the folder itself stays as the writer left it.
Purchase AfterRestart(const fs::path& folder) {
    TempFolder copy;
    fs::copy(folder, copy.path(), fs::copy_options::recursive);
    // Replay has to come before either store is constructed, or a store could load a file that the
    // journal is about to replace. The list names the files a journal may contain.
    CommitJournal(copy / "settings.journal", {"settings.json", "protected.json"}).Replay();
    // The secret must match the one set in SetUp. The defaults equal the state before the
    // purchase, so a hint never written reads as 0.
    return {ProtectedStore(copy / "protected.json", "build secret").GetInt("lumiray coin", 500),
            SettingsStore(copy / "settings.json").GetInt(kHint, 0)};
}

// Both changes stay in memory until the group is destroyed on return, so an installed fault
// strikes during that commit, not in the SetInt calls.
void BuyHint() {
    SettingsGroup purchase;
    Settings::Protected().SetInt("lumiray coin", 400);
    Settings::Plain().SetInt(kHint, 1);
}

class PurchaseTest : public SettingsTest {
protected:
    void SetUp() override {
        Settings::SetProtectedSecret("build secret");
        UseFolder(_folder);
        Settings::Protected().SetInt("lumiray coin", 500);
        // Makes settings.json exist too, so a purchase replaces two existing files.
        Settings::Plain().SetInt("lumiray music", 1);
    }
    // The hook goes first: a test that stopped early may have left it installed, and the base
    // class reopens the stores.
    void TearDown() override {
        store_file::SetStepHook({});
        SettingsTest::TearDown();
    }
    TempFolder _folder;
    const Purchase _before{500, 0}, _after{400, 1};
};

// Each round forks a child that dies one file step later than the last. If a purchase took 4
// steps, rounds 1 to 4 would be killed and round 5 would exit normally, ending the loop.
TEST_F(PurchaseTest, AKillAtAnyStepLeavesTheCoinsAndTheHintTogether) {
    int kills = 0;
    for (int step = 1;; ++step) {
        TempFolder run;
        // Every round needs its own copy, since a killed child leaves its folder half written.
        fs::copy(_folder.path(), run.path(), fs::copy_options::recursive);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UseFolder(run);
            // Read after the stores have opened, so steps taken by opening them do not count. With
            // start 7 and step 2, the kill comes at step 9.
            const int start = store_file::StepsTaken();
            store_file::SetStepHook([start, step](int n, const fs::path&) {
                return n == start + step ? store_file::StepFault::Kill : store_file::StepFault::None;
            });
            BuyHint();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const Purchase found = AfterRestart(run.path());
        EXPECT_TRUE(found == _before || found == _after) << "killed at step " << step << ": " << found;
        // A normal exit means the chosen step lay beyond the purchase's last one, so only the
        // finished state is acceptable.
        if (WIFEXITED(status)) {
            EXPECT_EQ(found, _after);
            break;
        }
        ++kills;
        ASSERT_LT(step, 50) << "the purchase never finished";
    }
    EXPECT_GE(kills, 4);  // the journal, both files and the journal's removal
}

TEST_F(PurchaseTest, AFailedStepKeepsBothInMemoryAndTheNextWriteSavesThemTogether) {
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        UseFolder(_folder);
        Settings::Protected().SetInt("lumiray coin", 500);
        // Undoes the previous round's hint, as the line above does its coins, before the steps are
        // counted.
        Settings::Plain().DeleteKey(kHint);
        const int start = store_file::StepsTaken();
        store_file::SetStepHook([start, step](int n, const fs::path&) {
            return n == start + step ? store_file::StepFault::Fail : store_file::StepFault::None;
        });
        LogCapture log;
        BuyHint();
        EXPECT_TRUE(log.Contains("together"));
        EXPECT_TRUE(Settings::HasUnsavedChanges());
        const Purchase found = AfterRestart(_folder.path());
        // A fault before the journal is complete leaves the old pair; after that, the replay can
        // finish the new one. Either is whole.
        EXPECT_TRUE(found == _before || found == _after) << found;
        EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 400);

        // A later change of one store alone must not split what is still unsaved.
        Settings::Plain().SetInt("lumiray music", 0);
        // The hook is still installed but matches a single step number, already past, so this
        // write goes through and carries the purchase with it.
        EXPECT_FALSE(Settings::HasUnsavedChanges());
        EXPECT_EQ(AfterRestart(_folder.path()), _after);
        // Puts the value back to 1, so that writing 0 in the next round is a real change again.
        Settings::Plain().SetInt("lumiray music", 1);
        store_file::SetStepHook({});
    }
}

TEST_F(PurchaseTest, AFullDiskSavesNothingUntilThereIsRoomThenBoth) {
    // Every step fails, the journal's own included, so not even a replay can find the purchase on
    // disk.
    store_file::SetStepHook([](int, const fs::path&) { return store_file::StepFault::Fail; });
    BuyHint();
    Settings::Plain().SetInt("lumiray music", 0);  // fails too, and takes nothing apart
    EXPECT_EQ(AfterRestart(_folder.path()), _before);
    EXPECT_TRUE(Settings::HasUnsavedChanges());
    EXPECT_FALSE(Settings::RetrySave());

    store_file::SetStepHook({});
    EXPECT_TRUE(Settings::RetrySave());
    EXPECT_EQ(AfterRestart(_folder.path()), _after);
    // A journal left behind would be replayed at a later start, over newer values.
    EXPECT_FALSE(fs::exists(_folder / "settings.journal"));
}

TEST_F(PurchaseTest, AJournalNamingAnyOtherFileIsKeptAsideUnreplayed) {
    testing::WriteBytes(_folder / "settings.journal", R"({"../escape.json": "{}", "settings.json": "{}"})");
    LogCapture log;
    Settings::Reopen();
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_FALSE(fs::exists(_folder.path().parent_path() / "escape.json"));
    EXPECT_TRUE(fs::exists(_folder / "settings.journal.corrupt"));
    // The journal's settings.json entry is an allowed name, yet it is refused with the rest:
    // replaying its empty object would have removed this key and given -1.
    EXPECT_EQ(Settings::Plain().GetInt("lumiray music", -1), 1);
}

}  // namespace
}  // namespace platform
