// The MySQL sample scene against a real MariaDB with the schema file applied.
#include "serverdata/sample/mysql_sample.h"

#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/db/connection.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/ui/register.h"
#include "server/tests/schema.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Orvex::Lumiray::MySQLCS;

namespace {

// Other kinds of value give "?", so a comparison fails with a readable text instead of an
// exception.
std::string Text(const platform::db::Value& v) {
    if (auto* t = std::get_if<std::string>(&v)) return *t;
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    return "?";
}

}  // namespace

// Gives each test its own scratch database and loads the sample scene against it in a headless
// host. The host is declared after the database and so destroyed before it, which ends the
// sample's use of the database first.
class MySqlSampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        LUMIRAY_REQUIRE_MARIADB();
        db = std::make_unique<lumiray::testing::ScratchDatabase>();
        ASSERT_TRUE(db->ok());
        lumiray::testing::ApplyServerSchema(*db);
        platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
        platform::RegisterUiTypes();
        // Has to happen before Open loads the scene that contains a MySQLCS.
        MySQLCS::Register(platform::TypeRegistry::Instance());
    }
    // The environment belongs to the whole process, so the variable would otherwise reach later
    // tests.
    void TearDown() override { unsetenv("LUMIRAY_MYSQL_SAMPLE_CONNECTION"); }

    // The variable is set before the scene loads because the MySQLCS constructor reads it. The
    // returned reference belongs to the scene in host, so a second call, which replaces host,
    // makes it invalid.
    MySQLCS& Open(const std::string& connection) {
        setenv("LUMIRAY_MYSQL_SAMPLE_CONNECTION", connection.c_str(), 1);
        host = std::make_unique<platform::HeadlessHost>();
        EXPECT_TRUE(host->engine().LoadSceneNow("MySQL Sample"));
        host->Frame();
        return *host->engine().FindComponent<MySQLCS>();
    }
    // Reads the table over the admin connection, apart from the sample's own. A failed query gives
    // an empty list, just like an empty table.
    std::vector<std::vector<platform::db::Value>> Rows() {
        auto rows = db->admin().Query(platform::db::Command("SELECT `Name`, `objectType`, `levelname`, `ID` FROM `savable_objects` ORDER BY `UID`"));
        return rows ? rows->rows : std::vector<std::vector<platform::db::Value>>{};
    }

    std::unique_ptr<lumiray::testing::ScratchDatabase> db;
    std::unique_ptr<platform::HeadlessHost> host;
    platform::LogCapture log;
};

TEST_F(MySqlSampleTest, SavingTwiceKeepsOneRowPerTaggedObjectAndLoadReadsThemBack) {
    MySQLCS& sample = Open(db->ConnectionString() + ";Pooling=true");
    EXPECT_TRUE(log.Contains("Connection State: Open"));
    // Load with an empty view logs nothing.
    sample.OnLoadButton();
    EXPECT_FALSE(log.Contains("UID: "));

    sample.OnSaveButton();
    // The second save must first remove the four rows of the first, or the table would hold eight.
    sample.OnSaveButton();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(log.Contains("Items in collection: 4"));
    EXPECT_EQ(Text(rows[3][0]), "Star(Clone)");
    EXPECT_EQ(Text(rows[3][1]), "Star");  // "(Clone)" is not part of the type
    EXPECT_EQ(Text(rows[0][2]), "MySQL Sample");
    // Numbering starts at 1 and follows the walk through the scene.
    EXPECT_EQ(Text(rows[0][3]), "Star_1");

    sample.OnLoadButton();
    ASSERT_EQ(sample.gameItems().size(), 4u);
    EXPECT_EQ(sample.gameItems()[1].Name, "Coin");
    EXPECT_NEAR(sample.gameItems()[1].posx, 540 + 150, 0.01);
    // The same half-angle formula as in prepData, for a turn of 15 degrees: about 0.1305.
    EXPECT_NEAR(sample.gameItems()[0].tranz, std::sin(15 * 3.14159265 / 360), 1e-4);
    EXPECT_TRUE(log.Contains("objectType: Star"));
    // The earlier load found no records, so the four lines come from this one, one per record.
    EXPECT_EQ(log.Count("UID: "), 4);
    EXPECT_EQ(sample.ConnectionState(), "Closed");  // every operation closes after itself
}

// Keys past 2^24 are not whole in a float: 16777217 must not come back as 16777216.
TEST_F(MySqlSampleTest, RowKeysAreReadWhole) {
    ASSERT_TRUE(db->admin().Execute(platform::db::Command(
        "INSERT INTO `savable_objects` (`UID`, `ID`, `Name`, `levelname`, `objectType`, `posx`, `posy`, `posz`,"
        " `tranx`, `trany`, `tranz`) VALUES (16777217, 'Star_1', 'Star', 'MySQL Sample', 'Star', 1, 2, 3, 0, 0, 0),"
        " (2147483647, 'Coin_2', 'Coin', 'MySQL Sample', 'Coin', 4, 5, 6, 0, 0, 0)")));
    MySQLCS& sample = Open(db->ConnectionString());
    sample.OnLoadButton();
    ASSERT_EQ(sample.gameItems().size(), 2u);
    EXPECT_EQ(sample.gameItems()[0].UID, 16777217);
    EXPECT_EQ(sample.gameItems()[1].UID, 2147483647);
    EXPECT_TRUE(log.Contains("UID: 16777217"));
    EXPECT_FALSE(log.Contains("UID: 16777216"));
}

TEST_F(MySqlSampleTest, ANameThatIsSqlStaysAValueAndNoDatabaseIsOnlyALogLine) {
    MySQLCS& sample = Open("Socket=/nonexistent/socket;Database=x;User ID=nobody;Password=nothing");
    EXPECT_FALSE(log.Contains("Connection State: Open"));
    sample.OnSaveButton();  // logs and does nothing
    sample.OnLoadButton();
    EXPECT_TRUE(sample.gameItems().empty());

    // The failed attempts left no connection behind, so the next button press parses this new
    // string.
    sample.constr = db->ConnectionString();
    sample.tableName = "savable_objects`; DROP TABLE `savable_objects";  // a quoted identifier, not SQL
    sample.OnSaveButton();
    EXPECT_EQ(Rows().size(), 0u);  // no such table: nothing written, the real one still there
    // Rows also gives an empty list when the table is gone, so its existence is checked
    // separately.
    auto tables = db->admin().Query(platform::db::Command("SHOW TABLES LIKE 'savable_objects'"));
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->rows.size(), 1u);
}
