// Every key of the player store, read back under its name after a restart, and the
// defaults of an empty store.
#include "tests/campaign/campaign_fixture.h"

#include "platform/store/store_file.h"
#include "platform/testing/temp_folder.h"
#include "progress/save_notice.h"

namespace campaign_test {
namespace {

using platform::Clock;
using platform::Settings;

// Writes values straight into the stores, reloads the campaign state and reads them back through
// the game's own accessors, so a renamed key or a changed default shows up here. The reload has to
// come between the write and the read. The last test covers how a package is chosen by number from
// a list, and what is left untouched when that fails.
class StoredSettingsTest : public CampaignTest {};

}  // namespace

TEST_F(StoredSettingsTest, AnEmptyStoreReadsTheDefaults) {
    ReloadCampaignState();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_EQ(PlayerData::currentPlayerLevel(), 0);
    EXPECT_EQ(PlayerData::currentHighscore(), 0);
    EXPECT_FALSE(PlayerData::CheckAchievement(0));
    EXPECT_TRUE(PlayerData::isShareLevelAvailable());
    ASSERT_TRUE(PlayerData::lastLogin().has_value());
    EXPECT_EQ(*PlayerData::lastLogin(), Clock::UtcNow());
    EXPECT_TRUE(system->screenKeptOn());
    StartScene(1);
    host->Frames(2);
    EXPECT_FLOAT_EQ(EnergyHandler::Instance()->secondLeftforNextEnergy, 0);  // full: no countdown
    // The fallback passed here is 300 as well, so this holds when the key was not written,
    // although the handler itself shows 0.
    EXPECT_EQ(Settings::Plain().GetFloat("lumiray recovery left", 300), 300);
}

TEST_F(StoredSettingsTest, EachKeyIsReadUnderItsName) {
    struct Case {
        const char* key;
        int value;
        std::function<int()> read;
    };
    const std::vector<Case> cases = {
        {"lumiray energy", 2, [] { return PlayerData::currentPlayerEnergy(); }},
        {"lumiray coin", 77, [] { return PlayerData::playerCoin(); }},
        {"lumiray current level", 3, [] { return PlayerData::currentPlayerLevel(); }},
        {"lumiray highscore", 1200, [] { return PlayerData::currentHighscore(); }},
        {"achievement-2", 1, [] { return PlayerData::CheckAchievement(2) ? 1 : 0; }},
    };
    // Nothing is cleared between the cases, so all five values are still stored when the package
    // part below starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Settings::Protected().SetInt(c.key, c.value);
        ReloadCampaignState();
        EXPECT_EQ(c.read(), c.value);
    }
    // Package flags by list position, share count with the moment of the last bonus.
    Settings::Protected().SetInt("level package-1", 1);
    Settings::Protected().SetInt("lumiray share level today", 5);
    Settings::Protected().SetString("lumiray last share level", PlayerData::DateTimeText(Clock::UtcNow()));
    ReloadCampaignState();
    std::string error;
    ASSERT_TRUE(StartPackage(2, error, kTestPackages));
    EXPECT_TRUE(GameControl::levelPackage.isClear());
    EXPECT_EQ(GameControl::levelPackageId, 1);
    // The loop above stored 3 under this key, so reading 1 proves that starting the package wrote
    // it.
    EXPECT_EQ(Settings::Protected().GetInt("lumiray current level"), 1);  // the menu's SetLevel
    EXPECT_FALSE(PlayerData::isShareLevelAvailable());
}

TEST_F(StoredSettingsTest, StartPackageRefusesWhatIsNotThere) {
    std::string error;
    EXPECT_FALSE(StartPackage(0, error, kTestPackages));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(StartPackage(99, error, kTestPackages));
    EXPECT_FALSE(StartPackage(1, error, "Data/no such list"));
    // Three refusals in a row have left the id at -1; a refused start must not select a package
    // halfway.
    EXPECT_EQ(GameControl::levelPackageId, -1);
    EXPECT_TRUE(StartPackage(1, error, kTestPackages));
    EXPECT_EQ(GameControl::levelFolder, "Levels/Test");
    EXPECT_TRUE(StartPackage(1, error));  // the shipped list names levels that are there
    ASSERT_FALSE(GameControl::levelPackage.levelInfoList.empty());
    EXPECT_TRUE(platform::Layouts::Exists(GameControl::levelFolder + "/Paket 1/" +
                                          GameControl::levelPackage.levelInfoList[0].levelName));
    // A list that names no level folder falls back to "Levels".
    EXPECT_EQ(LevelFolderIn(platform::Json::object(), "a list without one"), "Levels");
}

// A full disk (every store write fails): nothing is lost, the player is told, and told again
// once the game could save, without having to change anything first.
TEST_F(StoredSettingsTest, AFullDiskIsShownAndSoIsSavingAgain) {
    auto* notice = engine().GetModule<Data::SaveNotice>();
    ASSERT_NE(notice, nullptr);
    StartScene(1);
    platform::store_file::SetStepHook(
        [](int, const std::filesystem::path&) { return platform::store_file::StepFault::Fail; });
    Tap(LevelPath("Uji Satu") + "/Wrong");
    host->Frame();
    EXPECT_EQ(notice->shownText(), Data::SaveNotice::cannotSaveText);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
    host->Advance(5);
    EXPECT_EQ(notice->shownText(), "");  // a short notice, and taps still reach the level

    platform::store_file::SetStepHook({});
    host->Advance(6);  // the next retry, 10 s after the first failure
    EXPECT_EQ(notice->shownText(), Data::SaveNotice::savedAgainText);
    Restart(1);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
}

// Removing the coin line from the stored file at 0 coins gives back 0 coins (and says so),
// not the 500 of a new player; so does a damaged value.
TEST_F(StoredSettingsTest, ARemovedOrDamagedCoinEntryKeepsItsLastValue) {
    for (const bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "removed" : "damaged");
        PlayerData::UseCoin(SpendCoinType::BuyMaxEnergy);
        PlayerData::UseCoin(SpendCoinType::BuyMaxEnergy);
        ASSERT_EQ(PlayerData::playerCoin(), 0);
        const auto file = Settings::ProtectedFile();
        std::string text = platform::testing::ReadBytes(file);
        const auto line = text.find("\"lumiray coin\": \"");
        ASSERT_NE(line, std::string::npos);
        if (remove) text.erase(line, text.find('\n', line) + 1 - line);
        else text[line + 20] = text[line + 20] == 'A' ? 'B' : 'A';
        platform::testing::WriteBytes(file, text);

        platform::LogCapture log;
        ResetStatics();
        Settings::Reopen();
        PlayerData::InitPlayerData();
        EXPECT_EQ(PlayerData::playerCoin(), 0);
        EXPECT_TRUE(log.Contains("\"lumiray coin\"")) << "no warning names the entry";
        PlayerData::GetCoin(RewardCoinType::CoinPack1);
    }
}

}  // namespace campaign_test
