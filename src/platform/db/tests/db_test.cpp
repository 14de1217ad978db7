/*
 * Checks the database layer from two sides: text handling that needs no server (date-times,
 * connection strings, parameter markers, identifier quoting) and behaviour that only a running
 * MariaDB can show (TLS modes, typed round trips, error numbers). The server tests begin with
 * LUMIRAY_REQUIRE_MARIADB, which skips the test before anything connects. Two of them then build a
 * ScratchDatabase and must assert ok() before calling admin(), because admin() dereferences the
 * connection. The TLS test opens its own connections from connection strings instead.
 */
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/db/connection_settings.h"
#include "platform/db/tests/test_database.h"
#include "platform/db/value.h"

#include <gtest/gtest.h>

using lumiray::testing::ScratchDatabase;
using namespace platform::db;

// Each row holds a text, whether it must parse, and the form ToString must give back. A "T"
// between date and time is read but written as a space, and a bare date gains midnight.
TEST(DbDateTime, ParsesAndWritesTheSqlForms) {
    const struct {
        const char* text;
        bool ok;
        const char* written;
    } cases[] = {
        {"2024-01-31 23:59:59", true, "2024-01-31 23:59:59"},
        {"2024-01-31T23:59:59", true, "2024-01-31 23:59:59"},
        {"2024-01-31", true, "2024-01-31 00:00:00"},
        {"2024-01-31 23:59:59.5", true, "2024-01-31 23:59:59.500000"},
        {"2024-01-31 23:59:59.000123", true, "2024-01-31 23:59:59.000123"},
        {"2024-1-31", false, ""},
        {"2024-01-31 23:59", false, ""},
        {"2024-01-31 23:59:59.", false, ""},
        {"2024-01-31 23:59:59x", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        auto t = DateTime::Parse(c.text);
        ASSERT_EQ(t.has_value(), c.ok) << c.text;
        if (t) {
            // A fraction of ".5" means half a second, not 5 microseconds, so it must come back as
            // ".500000".
            EXPECT_EQ(t->ToString(), c.written) << c.text;
        }
    }
    DateTime now = DateTime::Now();
    // Now() leaves microsecond at 0, so the text form loses nothing and parsing it must give an
    // equal value.
    EXPECT_EQ(DateTime::Parse(now.ToString()), now);
}

TEST(DbConnectionSettings, ReadsTheUsualKeysInAnyCaseAndQuoting) {
    // Inside single quotes a ";" belongs to the value and a doubled quote stands for one, so
    // 'p;w''d' reads as p;w'd. The blank after a separator is not part of the next key.
    auto s = ConnectionSettings::Parse(
        "Server=db.local; Port=3307;Database=user_gatherer;User ID=app;Password='p;w''d';Pooling=true");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, "db.local");
    EXPECT_EQ(s->port, 3307u);
    EXPECT_EQ(s->database, "user_gatherer");
    EXPECT_EQ(s->user, "app");
    EXPECT_EQ(s->password, "p;w'd");
    EXPECT_EQ(s->socket, "");

    // The same settings through their other key names, with double quotes and a trailing ";" that
    // must not count as a pair without "=". No port is given, so 3306 must remain.
    auto t = ConnectionSettings::Parse("host=h;uid=u;pwd=\"x\";initial catalog=c;unix socket=/run/s.sock;");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->host, "h");
    EXPECT_EQ(t->port, 3306u);
    EXPECT_EQ(t->user, "u");
    EXPECT_EQ(t->password, "x");
    EXPECT_EQ(t->database, "c");
    EXPECT_EQ(t->socket, "/run/s.sock");

    auto u = ConnectionSettings::Parse("Server=/tmp/m.sock;Protocol=Unix");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->socket, "/tmp/m.sock");

    // 70000 is a number but exceeds 65535, the highest TCP port. The last two strings fail on
    // their quoting: one quote is never closed, the other is followed by more text before the next
    // ";".
    for (const char* bad : {"Server=h;Port=x", "Server=h;Port=70000", "Server=h;junk", "Pwd='open", "Pwd='a'b"}) {
        std::string error;
        EXPECT_FALSE(ConnectionSettings::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
        // Of the five strings only Pwd='open holds this word, as its password, so that is the case
        // where a leak would show. The check runs on all five, so no message may use the word
        // "open" in its own wording either.
        EXPECT_EQ(error.find("open"), std::string::npos) << "the text is never quoted";
    }
}

TEST(DbConnectionSettings, ReadsTheTlsSettings) {
    auto s = ConnectionSettings::Parse("Server=h;SslMode=VerifyCA;SslCa=/etc/ca.pem;SslCert=c.pem;SslKey=k.pem");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sslMode, platform::db::SslMode::VerifyCA);
    EXPECT_EQ(s->sslCa, "/etc/ca.pem");
    EXPECT_EQ(s->sslCert, "c.pem");
    EXPECT_EQ(s->sslKey, "k.pem");
    EXPECT_EQ(ConnectionSettings::Parse("Server=h")->sslMode, platform::db::SslMode::Preferred);
    // Blanks and underscores in the key make no difference: "ssl mode" and "SSL_MODE" both set
    // sslMode, and the value ignores case as well.
    EXPECT_EQ(ConnectionSettings::Parse("Server=h;ssl mode=none")->sslMode, platform::db::SslMode::None);
    EXPECT_EQ(ConnectionSettings::Parse("Server=h;SSL_MODE=Required")->sslMode, platform::db::SslMode::Required);
    // The second string names a valid mode but gives no CA to verify against. Both messages must
    // name the key at fault.
    for (const char* bad : {"Server=h;SslMode=Sometimes", "Server=h;SslMode=VerifyFull"}) {
        std::string error;
        EXPECT_FALSE(ConnectionSettings::Parse(bad, &error)) << bad;
        EXPECT_NE(error.find("SslMode"), std::string::npos) << error;
    }
}

// The cipher of the session, or empty when it is not encrypted.
std::string SessionCipher(platform::db::Connection& c) {
    // SHOW STATUS returns a name and a value column, so index 1 is the cipher. The "?" keeps a
    // failed query apart from the empty text of an unencrypted session.
    auto rows = c.Query(platform::db::Command("SHOW SESSION STATUS LIKE 'Ssl_cipher'"));
    if (!rows || rows->rows.empty()) return "?";
    const auto* text = std::get_if<std::string>(&rows->rows[0][1]);
    return text ? *text : "";
}

// Runs one login through the SSL modes and checks both whether a connection opens and whether it
// is encrypted. The CA of the test server must satisfy both Verify modes and the other CA must
// stop both, which shows that the certificate is really checked.
TEST(DbConnection, HonoursSslModeAndTheCertificateAuthority) {
    LUMIRAY_REQUIRE_MARIADB();
    const std::string ca = lumiray::testing::Env("LUMIRAY_TEST_MARIADB_CA");
    const std::string otherCa = lumiray::testing::Env("LUMIRAY_TEST_MARIADB_OTHER_CA");
    if (ca.empty()) GTEST_SKIP() << "the test server has no TLS certificate (openssl missing)";
    const auto base = lumiray::testing::TestServerSettings();
    // The socket path and password are quoted so that a ";" inside them does not end the pair.
    const std::string login = "Socket='" + base.socket + "';Uid=" + base.user + ";Pwd='" + base.password + "'";
    struct Case {
        std::string extra;
        bool connects;
        bool encrypted;
    } cases[] = {
        {";SslMode=None", true, false},
        {"", true, true},  // Preferred: the server offers TLS
        {";SslMode=Required", true, true},
        {";SslMode=VerifyCA;SslCa='" + ca + "'", true, true},
        {";SslMode=VerifyFull;SslCa='" + ca + "'", true, true},
        {";SslMode=VerifyCA;SslCa='" + otherCa + "'", false, false},
        {";SslMode=VerifyFull;SslCa='" + otherCa + "'", false, false},
    };
    for (const Case& c : cases) {
        auto settings = ConnectionSettings::Parse(login + c.extra);
        ASSERT_TRUE(settings) << c.extra;
        platform::db::Error error;
        auto connection = platform::db::Connection::Open(*settings, &error);
        ASSERT_EQ(connection != nullptr, c.connects) << c.extra << ": " << error.message;
        if (!connection) {
            // Number 0 is what a failure inside the client's own parameter check reports, so a
            // refused connection must carry a different one.
            EXPECT_NE(error.number, 0) << c.extra;
            continue;
        }
        EXPECT_EQ(!SessionCipher(*connection).empty(), c.encrypted) << c.extra;
    }
}

// A marker may be written @name or ?name. Each occurrence becomes its own "?" with its own entry
// in values, while text in backticks, quotes or comments and @@ system variables stay untouched.
TEST(DbCommand, NamedParametersBecomePositionalMarkersInTextOrder) {
    Command c("SELECT * FROM `t@x` WHERE `a` = @a_0 AND b = ?B AND c = '@a_0' AND d = \"it\\\"s @a_0\" "
              "AND e = @A_0 /* @nope */ AND @@session.time_zone <> @a_0 -- @gone\n AND f IN (@a_0, @b)");
    // The leading "@" is optional in Set, so "@a_0" and "a_0" are one parameter and the later 7
    // wins over 1. "b" and "B" differ only in case and stay two parameters.
    c.Set("@a_0", std::int64_t{1}).Set("b", std::string("x")).Set("B", 2.5);
    c.Set("a_0", std::int64_t{7});  // replaces
    std::string error;
    auto p = c.ToPositional(&error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->text,
              "SELECT * FROM `t@x` WHERE `a` = ? AND b = ? AND c = '@a_0' AND d = \"it\\\"s @a_0\" "
              "AND e = ? /* @nope */ AND @@session.time_zone <> ? -- @gone\n AND f IN (?, ?)");
    // The markers in order are @a_0, ?B, @A_0, @a_0, @a_0 and @b, so values must hold 7, 2.5, 7,
    // 7, 7 and "x".
    ASSERT_EQ(p->values.size(), 6u);
    EXPECT_EQ(p->values[0], Value(std::int64_t{7}));
    EXPECT_EQ(p->values[1], Value(2.5));                       // exact name first
    EXPECT_EQ(p->values[2], Value(std::int64_t{7}));           // then ignoring case
    EXPECT_EQ(p->values[5], Value(std::string("x")));

    Command missing("SELECT @known, @unknown");
    missing.Set("known", std::int64_t{1});
    EXPECT_FALSE(missing.ToPositional(&error));
    EXPECT_EQ(error, "Parameter '@unknown' must be defined.");
}

// A backtick inside an identifier is doubled. In a marker name a character that cannot stand there
// becomes "$" and its hex code: backtick $60, blank $20. "$" itself becomes $24, which keeps names
// distinct: "a b" gives a$20b, while a literal "a$20b" gives a$2420b.
TEST(DbCommand, IdentifiersAndMarkerNamesSurviveAnyCharacter) {
    EXPECT_EQ(Command::QuoteIdentifier("plain"), "`plain`");
    EXPECT_EQ(Command::QuoteIdentifier("a`b``c"), "`a``b````c`");
    EXPECT_EQ(Command::MarkerName("device_id"), "device_id");
    EXPECT_EQ(Command::MarkerName("a`b c$"), "a$60b$20c$24");
    EXPECT_NE(Command::MarkerName("a b"), Command::MarkerName("a_b"));
    EXPECT_NE(Command::MarkerName("a$20b"), Command::MarkerName("a b"));
}

TEST(DbConnection, TypedValuesRoundTripThroughBoundParameters) {
    LUMIRAY_REQUIRE_MARIADB();
    ScratchDatabase db;
    ASSERT_TRUE(db.ok());
    db.Exec("CREATE TABLE `we``ird tbl` (`id` BIGINT AUTO_INCREMENT PRIMARY KEY, `i` BIGINT NULL, `d` DOUBLE NULL, "
            "`s` TEXT NULL, `t` DATETIME NULL, `n` INT NULL, `u` BIGINT UNSIGNED NULL, `dec` DECIMAL(6,2) NULL)");
    std::string hostile = "x' OR '1'='1; DROP TABLE t; -- \"dq\" `bt` \\ @i ? tebak é 😀";
    hostile += std::string(600, 'z');  // longer than the first fetch buffer
    DateTime when = *DateTime::Parse("2024-01-31 23:59:59");
    Command insert("INSERT INTO `we``ird tbl` (`id`, `i`, `d`, `s`, `t`, `n`, `u`, `dec`) "
                   "VALUES (@id, @i, @d, @s, @t, @n, 18446744073709551615, 12.5)");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through double would
    // return ...992. The NULL id makes AUTO_INCREMENT assign 1, which lastInsertId must report.
    insert.Set("id", Value()).Set("i", std::int64_t{9007199254740993}).Set("d", 0.1).Set("s", hostile).Set("t", when).Set("n", Value());
    Connection& c = db.admin();
    Error error;
    auto done = c.Execute(insert, &error);
    ASSERT_TRUE(done) << error.message;
    EXPECT_EQ(done->affectedRows, 1u);
    EXPECT_EQ(done->lastInsertId, 1u);

    // Finding the row by the same text shows that it is bound unchanged in a WHERE clause too, not
    // only on insert.
    Command select("SELECT * FROM `we``ird tbl` WHERE `s` = @s");
    select.Set("s", hostile);
    auto rows = c.Query(select, &error);
    ASSERT_TRUE(rows) << error.message;
    ASSERT_EQ(rows->rows.size(), 1u);
    const auto& r = rows->rows[0];
    EXPECT_EQ(r[rows->ColumnIndex("i")], Value(std::int64_t{9007199254740993}));
    EXPECT_EQ(r[rows->ColumnIndex("d")], Value(0.1));
    EXPECT_EQ(r[rows->ColumnIndex("s")], Value(hostile));
    EXPECT_EQ(r[rows->ColumnIndex("T")], Value(when));  // column names ignoring case
    EXPECT_TRUE(IsNull(r[rows->ColumnIndex("n")]));
    // 2^64 - 1 does not fit a signed 64-bit integer, so it must arrive as text. The DECIMAL is
    // text as well, with the column's two decimals.
    EXPECT_EQ(r[rows->ColumnIndex("u")], Value(std::string("18446744073709551615")));
    EXPECT_EQ(r[rows->ColumnIndex("dec")], Value(std::string("12.50")));
    EXPECT_EQ(rows->ColumnIndex("absent"), -1);

    // An update that leaves the row as it was still counts the row it matched.
    Command update("UPDATE `we``ird tbl` SET `i` = @i WHERE `id` = @id");
    update.Set("i", std::int64_t{9007199254740993}).Set("id", std::int64_t{1});
    auto same = c.Execute(update, &error);
    ASSERT_TRUE(same) << error.message;
    EXPECT_EQ(same->affectedRows, 1u);

    // Finding no row is a success with an empty list, not an error, and the table's eight columns
    // are still described.
    auto empty = c.Query(Command("SELECT * FROM `we``ird tbl` WHERE `id` = 99"), &error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->rows.empty());
    EXPECT_EQ(empty->columns.size(), 8u);
}

// One Error object is reused throughout, so each number must replace the one before. 1146 is an
// unknown table, 1064 a syntax error, 1045 a refused login and 2002 a socket the client cannot
// reach.
TEST(DbConnection, ServerAndClientErrorsComeBackWithTheirNumbers) {
    LUMIRAY_REQUIRE_MARIADB();
    ScratchDatabase db;
    ASSERT_TRUE(db.ok());
    Error error;
    EXPECT_FALSE(db.admin().Query(Command("SELECT * FROM `absent`"), &error));
    EXPECT_EQ(error.number, 1146u);
    EXPECT_FALSE(db.admin().Execute(Command("SELEKT 1"), &error));
    EXPECT_EQ(error.number, 1064u);
    EXPECT_FALSE(db.admin().Query(Command("SELECT @x"), &error));
    // The undefined parameter is no server error, so the number must go back to 0 from the 1064
    // left by the statement before.
    EXPECT_EQ(error.number, 0u);
    auto fine = db.admin().Query(Command("SELECT 1 AS one"), &error);  // the session goes on
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->rows[0][0], Value(std::int64_t{1}));

    auto settings = lumiray::testing::TestServerSettings(db.name);
    settings.password += "-wrong";
    EXPECT_FALSE(Connection::Open(settings, &error));
    EXPECT_EQ(error.number, 1045u);
    EXPECT_EQ(error.message.find(settings.password), std::string::npos);
    // Built afresh so that the wrong password is gone and only the socket path can cause the next
    // failure.
    settings = lumiray::testing::TestServerSettings(db.name);
    settings.socket += ".absent";
    EXPECT_FALSE(Connection::Open(settings, &error));
    EXPECT_EQ(error.number, 2002u);
}
