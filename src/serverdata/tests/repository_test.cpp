/*
 * Runs repositories against a scratch MariaDB database, from single-row operations through paging
 * and find queries to failing statements and failing connections. The fixture creates the device
 * table and points the connection string setting at the scratch database; a repository reads that
 * setting when it first needs a connection. Most tests fill the table with Seed and compare
 * results as joined request ids. A second model with awkward column names checks the quoting.
 */
#include "platform/config/server_settings.h"
#include "platform/core/log.h"
#include "platform/db/tests/test_database.h"
#include "serverdata/device_request_repository.h"

#include <gtest/gtest.h>

#include <algorithm>

using lumiray::testing::ScratchDatabase;
using OrvexStudio::Vexa::Core::Models::BaseModel;
using OrvexStudio::Vexa::Core::Models::DeviceRequestModel;
using OrvexStudio::Vexa::Core::Repository::BaseRepository;
using OrvexStudio::Vexa::Core::Repository::DeviceRequestRepository;
using OrvexStudio::Vexa::Core::Repository::FindParam;
using platform::db::DateTime;

namespace {

// A model whose table and columns need quoting.
struct OddModel : BaseModel {
    std::string Note;
    int Count = 0;
    std::optional<double> Score;

    // The base columns have to be registered here as well, or the id and the dates would not be
    // mapped. One name holds a backtick and one a space, so neither works in a statement unquoted.
    static void RegisterColumns(OrvexStudio::Vexa::Core::Attributes::DbFields<OddModel>& fields) {
        BaseModel::RegisterColumns(fields);
        fields.Field("no`te", &OddModel::Note).Field("the count", &OddModel::Count).Field("score", &OddModel::Score);
    }
};

// The date columns allow NULL because a test stores a model without a creation date.
constexpr const char* kDeviceTable =
    "CREATE TABLE `device_request_tbl` (`id` BIGINT AUTO_INCREMENT PRIMARY KEY, `create_dt` DATETIME NULL, "
    "`update_dt` DATETIME NULL, `device_id` VARCHAR(190) NOT NULL, `request_id` VARCHAR(190) NOT NULL)";
// "the count" is TEXT although OddModel::Count is an int, so a test can store a value there that
// is not a number.
constexpr const char* kOddTable =
    "CREATE TABLE `odd``tbl` (`id` BIGINT AUTO_INCREMENT PRIMARY KEY, `create_dt` DATETIME NULL, "
    "`update_dt` DATETIME NULL, `no``te` TEXT NOT NULL, `the count` TEXT NOT NULL, `score` DOUBLE NULL)";

class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        LUMIRAY_REQUIRE_MARIADB();
        _db = std::make_unique<ScratchDatabase>();
        ASSERT_TRUE(_db->ok());
        _db->Exec(kDeviceTable);
        // Must be in place before a repository runs its first operation, because that is when it
        // connects.
        UseConnectionString(_db->ConnectionString());
    }
    // The override outlives the fixture object, so it is removed for the tests that follow.
    void TearDown() override { platform::ServerSettings::ClearOverrides(); }

    static void UseConnectionString(const std::string& text) {
        // The override is given as JSON text; dump adds the quotes and escapes special characters
        // in the connection string.
        platform::ServerSettings::Override("connectionString", nlohmann::json(text).dump());
    }

    static DeviceRequestModel Request(std::string device, std::string request) {
        DeviceRequestModel m;
        m.DeviceId = std::move(device);
        m.RequestId = std::move(request);
        return m;
    }

    // Five rows, ids 1 to 5.
    void Seed(DeviceRequestRepository& repo) {
        // Device a gets r1 and r2, b gets r3 and r5, c gets r4; the expected lists below rest on
        // this. A failed ASSERT_NE leaves only Seed, not the test that called it.
        for (auto [d, r] : {std::pair{"a", "r1"}, {"a", "r2"}, {"b", "r3"}, {"c", "r4"}, {"b", "r5"}}) {
            DeviceRequestModel m = Request(d, r);
            ASSERT_NE(repo.Insert(m), nullptr);
        }
    }

    // Joins the request ids, not the numeric ones, in result order, such as "r1,r2". No rows give
    // empty text.
    static std::string Ids(const std::vector<DeviceRequestModel>& rows) {
        std::string out;
        for (const auto& m : rows) out += (out.empty() ? "" : ",") + m.RequestId;
        return out;
    }

    std::unique_ptr<ScratchDatabase> _db;
};

// Allows two seconds between the test's clock reading and the stored time. Year and month must be
// equal, as only the day and smaller units are turned into seconds: day 2 at 00:00:01 and day 1 at
// 23:59:59 differ by 2 and still match.
bool Near(const std::optional<DateTime>& t, const DateTime& reference) {
    if (!t) return false;
    auto seconds = [](const DateTime& d) { return ((d.day * 24 + d.hour) * 60 + d.minute) * 60 + d.second; };
    return t->year == reference.year && t->month == reference.month && std::abs(seconds(*t) - seconds(reference)) <= 2;
}

}  // namespace

TEST_F(RepositoryTest, InsertGetUpdateDeleteRoundTrip) {
    DeviceRequestRepository repo;
    DeviceRequestModel m = Request("device-1", "20240131235959-00042-00001-00002");
    m.Id = 999;  // the database picks the id all the same
    const DateTime now = DateTime::Now();
    DeviceRequestModel* stored = repo.Insert(m);
    // Insert returns the address of the model it was given, after writing the new id and dates
    // into it.
    ASSERT_EQ(stored, &m);
    EXPECT_EQ(m.Id, 1);
    EXPECT_TRUE(Near(m.CreateDate, now));
    // Equal to the second and beyond, so both dates must come from the same moment.
    EXPECT_EQ(m.CreateDate, m.UpdateDate);
    DeviceRequestModel second = Request("device-2", "r");
    ASSERT_NE(repo.Insert(second), nullptr);
    EXPECT_EQ(second.Id, 2);

    auto got = repo.Get(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Id, 1);
    EXPECT_EQ(got->DeviceId, "device-1");
    EXPECT_EQ(got->RequestId, m.RequestId);
    EXPECT_EQ(got->CreateDate, m.CreateDate);
    EXPECT_FALSE(repo.Get(42));

    got->DeviceId = "device-9";
    EXPECT_TRUE(repo.Update(*got));
    // By default MySQL reports changed rows, not matched ones, so a count of 0 must not be taken
    // for a missing row.
    EXPECT_TRUE(repo.Update(*got));  // unchanged values in the same second still find the row
    EXPECT_EQ(repo.Get(1)->DeviceId, "device-9");
    EXPECT_EQ(repo.Get(2)->DeviceId, "device-2");  // only that row
    DeviceRequestModel ghost = Request("x", "y");
    ghost.Id = 77;
    // No row has id 77, so the update reports failure.
    EXPECT_FALSE(repo.Update(ghost));
    // Now the ghost points at the first row, and the cleared date must arrive there as NULL.
    ghost.Id = 1;
    ghost.CreateDate.reset();
    EXPECT_TRUE(repo.Update(ghost));
    EXPECT_EQ(repo.Get(1)->Id, 1);  // the id column is never written
    EXPECT_FALSE(repo.Get(1)->CreateDate.has_value());

    // Given a model, Delete goes by its id, here 1; the call with a bare number below finds the
    // row already gone.
    EXPECT_TRUE(repo.Delete(*got));
    EXPECT_FALSE(repo.Get(1));
    EXPECT_FALSE(repo.Delete(1));
    EXPECT_EQ(repo.GetAll().size(), 1u);
}

// GetAll takes the offset first and then the limit, so (1, 2) skips r1 and gives r2 and r3. A
// limit of -1 means no limit, and an offset past the end gives no rows.
TEST_F(RepositoryTest, GetAllPagesWithLimitAndOffset) {
    DeviceRequestRepository repo;
    Seed(repo);
    EXPECT_EQ(Ids(repo.GetAll()), "r1,r2,r3,r4,r5");
    EXPECT_EQ(Ids(repo.GetAll(0, -1)), "r1,r2,r3,r4,r5");
    EXPECT_EQ(Ids(repo.GetAll(1, 2)), "r2,r3");
    EXPECT_EQ(Ids(repo.GetAll(3)), "r4,r5");  // an offset alone
    EXPECT_EQ(Ids(repo.GetAll(0, 2)), "r1,r2");
    EXPECT_EQ(Ids(repo.GetAll(9, 2)), "");
}

TEST_F(RepositoryTest, FindFiltersOrdersAndPagesRealRows) {
    DeviceRequestRepository repo;
    Seed(repo);
    // The bounds are inclusive, so id 3 and up starts with r3. Where no order is asked for, the
    // expected text relies on rows coming back by id. With device_id descending and id ascending,
    // c comes first (r4), then b (r3, r5), then a (r1, r2).
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "r1,r2,r3,r4,r5"},
        {R"({"where": {"device_id": "a"}})", "r1,r2"},
        {R"({"where": {"device_id": "a", "request_id": "r2"}})", "r2"},
        {R"({"where_greater": {"id": 3}})", "r3,r4,r5"},
        {R"({"where_less": {"id": 2}})", "r1,r2"},
        {R"({"where_greater": {"id": 2}, "where_less": {"id": 4}})", "r2,r3,r4"},
        {R"({"where_or": {"device_id": "c", "request_id": "r1"}})", "r1,r4"},
        {R"({"where": {"device_id": "b"}, "where_or": {"request_id": "r3", "id": 99}})", "r3"},
        {R"({"where_in": {"field": "request_id", "array": ["r1", "r5", "zz"]}})", "r1,r5"},
        {R"({"where_in": {"field": "request_id", "array": []}})", ""},
        {R"({"where_in": {"field": "id", "array": [2, 3, 4]}, "where": {"device_id": "b"}})", "r3"},
        {R"({"order": {"id": "desc"}, "limit": 2})", "r5,r4"},
        {R"({"order_by": {"device_id": "DESC", "id": "asc"}})", "r4,r3,r5,r1,r2"},
        {R"({"order": {"id": "asc"}, "limit": 2, "offset": 1})", "r2,r3"},
        {R"({"order": {"id": "asc"}, "offset": 3})", "r4,r5"},
        {R"({"where": {"device_id": "a"}, "lock_flag": "true"})", "r1,r2"},
        {R"({"where": {"device_id": "b"}, "lock_share_flag": true})", "r3,r5"},
        {R"({"where": {"device_id": "zz"}})", ""},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(Ids(repo.Find(FindParam::parse(json))), expected) << json;

    // Random order wins over the order key, so the sequence cannot be predicted. Sorting the ids
    // shows that each row still came exactly once.
    auto shuffled = repo.Find(FindParam::parse(R"({"random": "true", "order": {"id": "desc"}})"));
    std::vector<std::int64_t> ids;
    for (const auto& m : shuffled) ids.push_back(m.Id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));

    // Columns left out of the select are not read, so those fields keep the model's defaults.
    auto narrow = repo.Find(FindParam::parse(R"({"select": ["request_id"], "where": {"id": 4}})"));
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0].RequestId, "r4");
    EXPECT_EQ(narrow[0].Id, -1);  // not selected: the default stays
    EXPECT_EQ(narrow[0].DeviceId, "");
}

TEST_F(RepositoryTest, FindOneAsksForOneRowAndGetByRequestIdMatchesBoth) {
    // Reads, on the repository's own session, how many rows its last SELECT sent.
    struct Probe : DeviceRequestRepository {
        std::int64_t RowsSent() {
            // FOUND_ROWS describes the last SELECT of its own session, so it has to run on the
            // repository's connection and directly after the query in question. The struct derives
            // from the repository to reach the protected _conn.
            auto rows = _conn->Query(platform::db::Command("SELECT FOUND_ROWS()"));
            return rows && !rows->rows.empty() ? std::get<std::int64_t>(rows->rows[0][0]) : -1;
        }
    } repo;
    Seed(repo);
    FindParam param = FindParam::parse(R"({"where": {"device_id": "a"}, "order": {"id": "desc"}, "limit": 10})");
    // The limit of 10 is not reached: device a has two rows.
    ASSERT_EQ(repo.Find(param).size(), 2u);
    EXPECT_EQ(repo.RowsSent(), 2);
    auto one = repo.FindOne(param);
    ASSERT_TRUE(one);
    // Descending ids put r2 before r1.
    EXPECT_EQ(one->RequestId, "r2");
    // Two rows match, so a query that fetched them both and kept the first would report 2 here.
    EXPECT_EQ(repo.RowsSent(), 1);  // the query itself asked for one row
    EXPECT_EQ(param["limit"], 1);   // written into the caller's parameters
    EXPECT_FALSE(repo.FindOne(FindParam::parse(R"({"where": {"device_id": "none"}})")));

    auto found = repo.GetByRequestId("b", "r3");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Id, 3);
    // r3 exists but belongs to device b, so both values have to match.
    EXPECT_FALSE(repo.GetByRequestId("a", "r3"));
    EXPECT_FALSE(repo.GetByRequestId("b", "r3' OR '1'='1"));
}

TEST_F(RepositoryTest, QuotedIdentifiersAndHostileValuesStayData) {
    _db->Exec(kOddTable);
    BaseRepository<OddModel> repo("odd`tbl");
    // Mixes quotes, a backtick, a backslash, a comment mark and a non-ASCII letter with
    // @no$60te_0, the very name under which a condition on the column no`te is bound. None of it
    // may be taken as part of the statement.
    const std::string hostile = "it's \"quoted\" `ticked` \\ @no$60te_0 ?x -- tebak é";
    OddModel a;
    a.Note = hostile;
    a.Count = 3;
    a.Score = 1.25;
    OddModel b;
    b.Note = "' OR '1'='1";
    ASSERT_NE(repo.Insert(a), nullptr);
    ASSERT_NE(repo.Insert(b), nullptr);

    auto rows = repo.Find(FindParam{{"where", {{"no`te", hostile}}}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Note, hostile);
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_EQ(rows[0].Score, 1.25);
    // Were the value read as SQL, its OR would match each row; as plain text it matches none.
    auto injected = repo.Find(FindParam{{"where", {{"no`te", "x' OR '1'='1"}}}});
    EXPECT_TRUE(injected.empty());
    // The column is text, so the values are given as strings: "3" is row a and "0" is row b, whose
    // Count was never set. Ordering by id makes byIn[1] row b, which has no score.
    auto byIn = repo.Find(FindParam{{"where_in", {{"field", "the count"}, {"array", {"3", "0"}}}}, {"order", {{"id", "asc"}}}});
    ASSERT_EQ(byIn.size(), 2u);
    EXPECT_FALSE(byIn[1].Score.has_value());

    a.Note = "changed";
    // An empty optional must overwrite the stored 1.25 with NULL, not leave it in place.
    a.Score.reset();
    EXPECT_TRUE(repo.Update(a));
    auto back = repo.Get(a.Id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Note, "changed");
    EXPECT_FALSE(back->Score.has_value());
    EXPECT_TRUE(repo.Delete(a));
    EXPECT_EQ(repo.GetAll().size(), 1u);

    // A stored value that does not fit its field fails the read with a line, not a crash.
    _db->Exec("UPDATE `odd``tbl` SET `the count` = 'many'");
    platform::LogCapture log;
    // One unreadable value empties the whole result. The reason comes from the conversion and not
    // from the server, so its number is 0.
    EXPECT_TRUE(repo.Find(FindParam::object()).empty());
    EXPECT_TRUE(log.Contains("Error find query: cannot read column the count: the value is not a whole number (0)"));
}

TEST_F(RepositoryTest, SqlErrorsGiveFailureResultsWithTheirLines) {
    // The table does not exist, but the connection works, so each failure below comes from the
    // statement itself.
    BaseRepository<DeviceRequestModel> repo("absent_tbl");
    DeviceRequestModel m = Request("d", "r");
    m.Id = 5;
    platform::LogCapture log;
    EXPECT_FALSE(repo.Get(1));
    EXPECT_TRUE(repo.GetAll().empty());
    EXPECT_TRUE(repo.Find(FindParam::object()).empty());
    EXPECT_EQ(repo.Insert(m), nullptr);
    // A failed insert leaves the model's id as it was.
    EXPECT_EQ(m.Id, 5);
    EXPECT_FALSE(repo.Update(m));
    EXPECT_FALSE(repo.Delete(m));
    // Get and GetAll share the select prefix, so six calls give five kinds of line.
    for (const char* prefix : {"Error select query: ", "Error find query: ", "Error insert query: ",
                               "Error update query: ", "Error delete query: "})
        EXPECT_TRUE(log.Contains(std::string(prefix) + "Table '" + _db->name + ".absent_tbl' doesn't exist (1146)")) << prefix;
    EXPECT_EQ(log.Count("Error Connection"), 0);

    // The connection stays open and serves the next operation.
    EXPECT_TRUE(repo.Find(FindParam::parse(R"({"limit": "x"})")).empty());
    EXPECT_TRUE(log.Contains("Error find query: \"limit\" is not a whole number"));
    // The new table copies the columns of the device table, so the repository that failed before
    // can now insert without being created again.
    _db->Exec("CREATE TABLE `absent_tbl` LIKE `device_request_tbl`");
    EXPECT_NE(repo.Insert(m), nullptr);
    EXPECT_EQ(repo.GetAll().size(), 1u);
}

TEST_F(RepositoryTest, NoConnectionGivesFailureResults) {
    // The socket path does not exist, so opening fails. The password is a marker searched for in
    // the log lines below.
    UseConnectionString("Socket=" + lumiray::testing::TestServerSettings().socket + ".absent;Database=x;Uid=u;Pwd=secret-pw");
    DeviceRequestRepository repo;
    DeviceRequestModel m = Request("d", "r");
    platform::LogCapture log;
    EXPECT_FALSE(repo.StartConnection());
    EXPECT_FALSE(repo.Get(1));
    EXPECT_TRUE(repo.GetAll().empty());
    EXPECT_TRUE(repo.Find(FindParam::object()).empty());
    EXPECT_FALSE(repo.FindOne(FindParam::object()));
    EXPECT_EQ(repo.Insert(m), nullptr);
    // Still the default, as no row was written.
    EXPECT_EQ(m.Id, -1);
    EXPECT_FALSE(repo.Update(m));
    EXPECT_FALSE(repo.Delete(1));
    // One line for each of the eight calls above: a failed attempt is not remembered, so each call
    // tries to connect again and logs once.
    EXPECT_EQ(log.Count("Error Connection: "), 8);
    EXPECT_TRUE(log.Contains("(2002)"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-pw"), std::string::npos);

    // Refused while the string is parsed, before a connection is tried, which is why the expected
    // line ends in 0 and not in a number from the database client.
    UseConnectionString("Server=h;Port=none;Pwd=secret-pw");
    EXPECT_FALSE(repo.StartConnection());
    EXPECT_TRUE(log.Contains("Error Connection: the port of the connection string is not a number from 1 to 65535 (0)"));

    // Once the settings are right the same repository connects.
    UseConnectionString(_db->ConnectionString());
    // With no connection held, StartConnection reads the setting again and picks up the corrected
    // string.
    EXPECT_TRUE(repo.StartConnection());
    EXPECT_NE(repo.Insert(m), nullptr);
    repo.CloseConnection();
    EXPECT_TRUE(repo.Get(m.Id).has_value());  // opens again
    repo.StartTransaction();
    EXPECT_TRUE(repo.EndTransaction());
}
