// System services: which addresses are opened (and how market: maps), that the opener gets
// the address as one argument and no shell, quit, screen, the installed implementation,
// and sharing on the desktop and through the double.
#include "platform/system/system_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/system/address.h"
#include "platform/system/android_share.h"
#include "platform/system/share_service.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::TempFolder;

// A launcher that records instead of starting anything.
struct LaunchLog {
    // One argv per launch, in call order, with the program name first.
    std::vector<std::vector<std::string>> calls;
    bool succeed = true;
    // The returned function holds a pointer to this object, so the LaunchLog must outlive the
    // service that uses it. In return, a test can change succeed after the service is built.
    Launcher launcher() {
        return [this](const std::vector<std::string>& argv, std::string& error) {
            calls.push_back(argv);
            if (!succeed) error = "launcher refused";
            return succeed;
        };
    }
};

// ---------------------------------------------------------------- the address rule

struct AddressCase {
    const char* address;
    const char* opened;  // null: refused
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case by its
// address; without it the struct would be printed as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << '"' << c.address << '"'; }

class AddressTest : public ::testing::TestWithParam<AddressCase> {};

// Runs once for each table entry. An accepted address must match the expected text exactly, and a
// refused one must also give a reason, since Checked puts that reason in the log.
TEST_P(AddressTest, OnlyWebAndStoreAddressesAreOpened) {
    std::string reason;
    const auto resolved = ResolveAddress(GetParam().address, reason);
    if (GetParam().opened) {
        ASSERT_TRUE(resolved) << reason;
        EXPECT_EQ(*resolved, GetParam().opened);
    } else {
        // The streamed part is evaluated only when the check fails, that is when resolved holds a
        // value, so the dereference never touches an empty optional.
        EXPECT_FALSE(resolved) << *resolved;
        EXPECT_FALSE(reason.empty());
    }
}

// Accepted http and https entries come back unchanged, upper case included. Accepted market
// entries turn into store pages with their query kept: details?id=com.orvex.lumiray goes under
// /store/apps/, search?q=pub:Orvex under /store/. The refused entries cover malformed package ids,
// other market actions, other schemes, plain options and paths, missing hosts, and spaces, line
// breaks or non-ASCII letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressTest,
    ::testing::Values(
        AddressCase{"https://orvex.example/berita?id=3", "https://orvex.example/berita?id=3"},
        AddressCase{"HTTP://Orvex.Example", "HTTP://Orvex.Example"},
        AddressCase{"https://x.example/?a=$(reboot);b=`", nullptr},  // a backtick is never in a URL
        AddressCase{"https://x.example/?a=$(reboot);b&c='d'", "https://x.example/?a=$(reboot);b&c='d'"},
        AddressCase{"market://details?id=com.orvex.lumiray",
                    "https://play.google.com/store/apps/details?id=com.orvex.lumiray"},
        AddressCase{"market://details?id=com.orvex.tebak&referrer=menu",
                    "https://play.google.com/store/apps/details?id=com.orvex.tebak&referrer=menu"},
        AddressCase{"market://search?q=pub:Orvex", "https://play.google.com/store/search?q=pub:Orvex"},
        AddressCase{"market://details?id=", nullptr},
        AddressCase{"market://details?id=1com.x", nullptr},
        AddressCase{"market://details?id=com..x", nullptr},
        AddressCase{"market://details?id=com.x;reboot", nullptr},
        AddressCase{"market://details", nullptr},
        AddressCase{"market://launch?id=com.x", nullptr},
        AddressCase{"ftp://files.example/a", nullptr},
        AddressCase{"file:///etc/passwd", nullptr},
        AddressCase{"javascript:alert(1)", nullptr},
        AddressCase{"intent://scan#Intent;end", nullptr},
        AddressCase{"--help", nullptr},
        AddressCase{"/usr/bin/xterm", nullptr},
        AddressCase{"", nullptr},
        AddressCase{"https://", nullptr},
        AddressCase{"https:///path", nullptr},
        AddressCase{"https://x.example/a b", nullptr},
        AddressCase{"https://x.example/\n--new-window", nullptr},
        AddressCase{"https://x.example/kabar-ü", nullptr}));

TEST(Address, AnOverlongAddressIsRefused) {
    std::string reason;
    // The prefix is 18 characters long, so these addresses have 2118 and 1018 characters. The
    // limit lies somewhere between them; its exact value is not tested here.
    EXPECT_FALSE(ResolveAddress("https://x.example/" + std::string(2100, 'a'), reason));
    EXPECT_TRUE(ResolveAddress("https://x.example/" + std::string(1000, 'a'), reason));
}

// ---------------------------------------------------------------- desktop services

TEST(DesktopSystemServices, TheOpenerGetsTheAddressAsItsOnlyArgument) {
    LaunchLog launches;
    DesktopSystemServices services("xdg-open", launches.launcher());
    // The semicolon and $(id) must reach the opener unchanged within one argument, neither split
    // nor escaped.
    EXPECT_TRUE(services.OpenUrl("https://x.example/?a=1;b=$(id)"));
    EXPECT_TRUE(services.OpenUrl("market://details?id=com.orvex.lumiray"));
    ASSERT_EQ(launches.calls.size(), 2u);
    EXPECT_EQ(launches.calls[0], (std::vector<std::string>{"xdg-open", "https://x.example/?a=1;b=$(id)"}));
    EXPECT_EQ(launches.calls[1],
              (std::vector<std::string>{"xdg-open", "https://play.google.com/store/apps/details?id=com.orvex.lumiray"}));

    LogCapture log;
    EXPECT_FALSE(services.OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(launches.calls.size(), 2u);  // a refused address never reaches the opener
    EXPECT_TRUE(log.Contains("Not opening \"file:///etc/passwd\""));

    // The address itself is accepted this time, so false can only come from the launcher, and its
    // reason must end up in the log.
    launches.succeed = false;
    EXPECT_FALSE(services.OpenUrl("https://x.example"));
    EXPECT_TRUE(log.Contains("launcher refused"));
}

// Uses the default launcher, SpawnDetached, with a script as the opener, so a real process reports
// the arguments it received.
TEST(DesktopSystemServices, ARealOpenerSeesNoShellExpansion) {
    TempFolder folder;
    const fs::path out = folder.path() / "argv";
    const fs::path opener = folder.path() / "opener";
    {
        // The script writes the argument count and then one argument per line into a .tmp file,
        // and renames it at the end, so the final name appears only when the content is complete.
        // The enclosing block closes the stream before the script is run; a file still open for
        // writing may be refused for execution.
        std::ofstream script(opener);
        script << "#!/bin/sh\n"
               << "printf '%s\\n' \"$#\" > '" << out.string() << ".tmp'\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << out.string() << ".tmp'\n"
               << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    // A newly written file has no execute permission, and the spawn would fail without it.
    fs::permissions(opener, fs::perms::owner_all);

    // Every shell trick the address rule lets through: command substitution, a command
    // separator, a background '&', quotes.
    const std::string pwned = (folder.path() / "pwned").string();
    // $IFS stands in for the space a shell command needs, because the address rule refuses a
    // literal space. If a shell did expand this text, the two touch commands would create the
    // files ending in 1 and 2.
    const std::string address = "https://x.example/?a=$(touch$IFS" + pwned + "1);touch$IFS" + pwned + "2&b='c'";
    DesktopSystemServices services(opener.string());
    ASSERT_TRUE(services.OpenUrl(address));

    // OpenUrl returns without waiting for the script, so the test polls for its output, for ten
    // seconds at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(out)) << "the opener did not run";
    // The leading 1 is the argument count: the whole address arrived as a single argument.
    EXPECT_EQ(ReadBytes(out), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(pwned + "1"));
    EXPECT_FALSE(fs::exists(pwned + "2"));
}

TEST(DesktopSystemServices, AMissingOpenerIsReportedNotFatal) {
    DesktopSystemServices services("lumiray-no-such-opener");
    LogCapture log;
    // Here posix_spawnp reports the failed program lookup to the caller, which is how OpenUrl can
    // return false with the reason.
    EXPECT_FALSE(services.OpenUrl("https://x.example"));
    EXPECT_TRUE(log.Contains("cannot start lumiray-no-such-opener"));
}

TEST(DesktopSystemServices, QuitScreenAndDataFolder) {
    // Quit looks for Engine::current(), so an engine has to exist before the call; with none, only
    // a warning would be logged.
    Engine engine;
    DesktopSystemServices services;
    services.Quit();
    EXPECT_TRUE(engine.quitRequested());
    services.KeepScreenOn(true);
    EXPECT_TRUE(services.screenKeptOn());
    services.KeepScreenOn(false);
    EXPECT_FALSE(services.screenKeptOn());
    EXPECT_EQ(services.DataFolder(), DataDir());
}

// The installed object is shared by the whole process. The first check relies on no earlier test
// leaving a double behind, and the last lines put the default back for later tests.
TEST(SystemServicesInstall, TheDesktopIsTheDefaultAndADoubleCanReplaceIt) {
    EXPECT_NE(dynamic_cast<DesktopSystemServices*>(&SystemServices::Get()), nullptr);
    auto recording = std::make_unique<RecordingSystemServices>();
    // Taken before the move, because Set takes over ownership. The pointer is good until
    // Set(nullptr) destroys the double.
    RecordingSystemServices* fake = recording.get();
    SystemServices::Set(std::move(recording));
    EXPECT_EQ(&SystemServices::Get(), fake);

    Engine engine;
    EXPECT_TRUE(SystemServices::Get().OpenUrl("market://details?id=com.orvex.lumiray"));
    EXPECT_FALSE(SystemServices::Get().OpenUrl("ftp://x.example"));
    SystemServices::Get().KeepScreenOn(true);
    SystemServices::Get().Quit();
    // The requested list keeps both addresses as given; the opened list holds only the accepted
    // one, in its mapped form.
    EXPECT_EQ(fake->requested, (std::vector<std::string>{"market://details?id=com.orvex.lumiray", "ftp://x.example"}));
    EXPECT_EQ(fake->opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.orvex.lumiray"}));
    EXPECT_EQ(fake->screenCalls, std::vector<bool>{true});
    EXPECT_EQ(fake->quitCount, 1);
    EXPECT_TRUE(engine.quitRequested());

    SystemServices::Set(nullptr);
    EXPECT_NE(dynamic_cast<DesktopSystemServices*>(&SystemServices::Get()), nullptr);
}

// ---------------------------------------------------------------- sharing

class ShareTest : public ::testing::Test {
protected:
    // Points the data folder at a temporary one, so Shared is created there. The old folder is
    // kept for TearDown, since the setting outlives the test.
    void SetUp() override {
        _oldData = DataDir();
        SetDataDir(_data.path());
        _picture = _pictures.path() / "screenshot.png";
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a test reads it.
        std::ofstream(_picture, std::ios::binary) << "\x89PNG first picture";
    }
    void TearDown() override { SetDataDir(_oldData); }
    TempFolder _data, _pictures;
    fs::path _oldData, _picture;
};

TEST_F(ShareTest, TheDesktopKeepsEveryShareInTheSharedFolderAndShowsIt) {
    LaunchLog launches;
    DesktopShareService share(true, "xdg-open", launches.launcher());
    LogCapture log;
    // The request lists picture, text, title; the .txt file checked below has the title on its
    // first line and the text on its second.
    ASSERT_TRUE(share.Share({_picture, "Aku sudah sampai level 7!", "Bagikan"}));
    const fs::path first = share.lastShared();
    EXPECT_EQ(first.parent_path(), _data.path() / "Shared");
    EXPECT_EQ(first.extension(), ".png");
    EXPECT_EQ(ReadBytes(first), "\x89PNG first picture");
    fs::path text = first;
    // replace_extension changes text itself and returns it, so first still names the picture.
    EXPECT_EQ(ReadBytes(text.replace_extension(".txt")), "Bagikan\nAku sudah sampai level 7!\n");
    EXPECT_TRUE(log.Contains("Aku sudah sampai level 7!"));
    ASSERT_EQ(launches.calls.size(), 1u);
    // The opener is given the folder, not the copied picture.
    EXPECT_EQ(launches.calls[0], (std::vector<std::string>{"xdg-open", (_data.path() / "Shared").string()}));
    EXPECT_EQ(share.savedTo(), first);

    // The screenshot file is overwritten by the next capture; the shared copies stay.
    std::ofstream(_picture, std::ios::binary | std::ios::trunc) << "\x89PNG second picture";
    // Both shares can fall within the same second. The second copy then gets the same stamp with
    // -1 after it; otherwise the stamps differ. Either way the name is new and the first copy
    // keeps its bytes.
    ASSERT_TRUE(share.Share({_picture, "lagi", "Bagikan"}));
    EXPECT_NE(share.lastShared(), first);
    EXPECT_EQ(ReadBytes(first), "\x89PNG first picture");
    EXPECT_EQ(ReadBytes(share.lastShared()), "\x89PNG second picture");
}

TEST_F(ShareTest, AMissingPictureSharesNothing) {
    LaunchLog launches;
    DesktopShareService share(true, "xdg-open", launches.launcher());
    LogCapture log;
    EXPECT_FALSE(share.Share({_pictures.path() / "none.png", "teks", "judul"}));
    EXPECT_TRUE(log.Contains("no picture at"));
    EXPECT_TRUE(launches.calls.empty());
    // The picture is checked before any folder is made, so a refused share leaves no empty Shared
    // folder behind.
    EXPECT_FALSE(fs::exists(_data.path() / "Shared"));
}

// As with SystemServices, the installed service is process-wide, so the test starts from the
// default and restores it at the end.
TEST_F(ShareTest, TheDoubleRecordsAndCanBeInstalled) {
    EXPECT_NE(dynamic_cast<DesktopShareService*>(&ShareService::Get()), nullptr);
    auto recording = std::make_unique<RecordingShareService>();
    RecordingShareService* fake = recording.get();
    ShareService::Set(std::move(recording));
    EXPECT_TRUE(ShareService::Get().Share({_picture, "pesan", "judul"}));
    // The double reads result on each call, so the change applies to the next share, which is
    // still recorded.
    fake->result = false;
    EXPECT_FALSE(ShareService::Get().Share({_picture, "lagi", "judul"}));
    ASSERT_EQ(fake->requests.size(), 2u);
    EXPECT_EQ(fake->requests[0].picture, _picture);
    EXPECT_EQ(fake->requests[0].text, "pesan");
    EXPECT_EQ(fake->requests[1].title, "judul");
    // The double copies nothing, so the data folder stays untouched.
    EXPECT_FALSE(fs::exists(_data.path() / "Shared"));
    ShareService::Set(nullptr);
    EXPECT_NE(dynamic_cast<DesktopShareService*>(&ShareService::Get()), nullptr);
}

TEST_F(ShareTest, AndroidStartsTheChooserWithTheSendIntent) {
    auto bridge = std::make_shared<RecordingAndroidBridge>();
    AndroidShareService share(bridge, "org.libsdl.app.SDLActivity", "currentActivity");
    ASSERT_TRUE(share.Share({_picture, "Ayo main Lumiray!", "Bagikan lewat"}));
    // The object answered by call n is written #n, so the numbers show how results flow. Call 1
    // makes the intent, call 4 the picture's address and call 5 the extra's name, which call 6
    // joins as #1.putExtra(#5, #4). Call 11 wraps the intent in a chooser, and the last call
    // starts that chooser on the activity from call 10. The order of the calls is part of the
    // check.
    const std::vector<std::string> expected = {
        "new android.content.Intent()",                                        // #1
        "android.content.Intent.ACTION_SEND",                                  // #2
        "#1.setAction(#2)",                                                    // #3
        "android.net.Uri.parse(\"file://" + _picture.string() + "\")",         // #4
        "android.content.Intent.EXTRA_STREAM",                                 // #5
        "#1.putExtra(#5, #4)",                                                 // #6
        "#1.setType(\"image/png\")",                                           // #7
        "android.content.Intent.EXTRA_TEXT",                                   // #8
        "#1.putExtra(#8, \"Ayo main Lumiray!\")",                              // #9
        "org.libsdl.app.SDLActivity.currentActivity",                          // #10
        "android.content.Intent.createChooser(#1, \"Bagikan lewat\")",         // #11
        "#10.startActivity(#11)",
    };
    EXPECT_EQ(bridge->calls, expected);
    EXPECT_TRUE(share.savedTo().empty());  // the picture went to another app

    // A failed bridge call ends the share without a chooser.
    for (int failAt : {1, 4, 10}) {
        // A fresh bridge for each round starts the call count at 1 again, which failAt depends on.
        auto failing = std::make_shared<RecordingAndroidBridge>();
        failing->failAt = failAt;
        AndroidShareService broken(failing);
        LogCapture log;
        EXPECT_FALSE(broken.Share({_picture, "x", "y"})) << failAt;
        EXPECT_TRUE(log.Contains("no chooser"));
        // The calls made up to the failure are still recorded, so the list is searched for a start
        // that must not be there.
        for (const auto& call : failing->calls) EXPECT_EQ(call.find("startActivity"), std::string::npos);
    }
    // No picture: the bridge is not touched.
    auto untouched = std::make_shared<RecordingAndroidBridge>();
    // The bridge is held by a shared pointer, so its record can still be read after this temporary
    // service is gone.
    EXPECT_FALSE(AndroidShareService(untouched).Share({_pictures.path() / "none.png", "x", "y"}));
    EXPECT_TRUE(untouched->calls.empty());
}

}  // namespace
}  // namespace platform
