/*
 * Runs commands against the server through the client library's prepared statement API. Open
 * prepares the library and connects, possibly a second time without TLS. Query and Execute both go
 * through Run, which rewrites the markers, prepares, binds the values and executes; Query then
 * binds column buffers and copies the rows out, while Execute reads the counters. The statement
 * handle is owned by a local object in those methods, so it is closed on each way out. The library
 * keeps raw pointers to bound buffers, which must stay in place until it has used them.
 */
#include "platform/db/connection.h"

#include <errmsg.h>
#include <mysql.h>

#include <cstring>
#include <limits>
#include <mutex>

#include "platform/core/ascii.h"

namespace platform::db {

namespace {

// mysql_init would otherwise initialise the library itself, which is not thread-safe when several
// threads open their first session at once.
void InitLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mysql_library_init(0, nullptr, nullptr); });
}

// Callers may pass a null error, so the other functions report failures through here without
// checking.
void Set(Error* error, unsigned number, std::string message) {
    if (!error) return;
    error->number = number;
    error->message = std::move(message);
}

MYSQL_TIME ToMysql(const DateTime& t) {
    // The zeroed struct also leaves the sign flag clear, marking the value as not negative.
    MYSQL_TIME m{};
    m.year = static_cast<unsigned>(t.year);
    m.month = static_cast<unsigned>(t.month);
    m.day = static_cast<unsigned>(t.day);
    m.hour = static_cast<unsigned>(t.hour);
    m.minute = static_cast<unsigned>(t.minute);
    m.second = static_cast<unsigned>(t.second);
    // second_part counts microseconds, the unit of the microsecond field, so no scaling is needed.
    m.second_part = static_cast<unsigned long>(t.microsecond);
    m.time_type = MYSQL_TIMESTAMP_DATETIME;
    return m;
}

DateTime FromMysql(const MYSQL_TIME& m) {
    DateTime t;
    t.year = static_cast<int>(m.year);
    t.month = static_cast<int>(m.month);
    t.day = static_cast<int>(m.day);
    t.hour = static_cast<int>(m.hour);
    t.minute = static_cast<int>(m.minute);
    t.second = static_cast<int>(m.second);
    t.microsecond = static_cast<int>(m.second_part);
    return t;
}

// The form in which a column is fetched; it picks both the bound buffer and the conversion into a
// Value.
enum class Kind { Integer, Real, Time, Text };

// Integer widths share one 64-bit buffer and the library widens them. Types left to the default
// arrive as strings, which keeps the exact digits of a DECIMAL.
Kind KindOf(enum_field_types type) {
    switch (type) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_YEAR:
            return Kind::Integer;
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE:
            return Kind::Real;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_TIMESTAMP:
            return Kind::Time;
        default:
            return Kind::Text;  // strings, blobs, DECIMAL, TIME, BIT, JSON …
    }
}

// Buffers of one result column.
struct Column {
    Kind kind = Kind::Text;
    bool isUnsigned = false;
    // For an unsigned column these 64 bits hold an unsigned value and must be cast before use.
    long long integer = 0;
    double real = 0;
    MYSQL_TIME time{};
    std::string text;
    // The full length of the value in the current row, which can exceed the size of text.
    unsigned long length = 0;
    my_bool isNull = 0;
    my_bool truncated = 0;
};

}  // namespace

// Owns the handle, so an early return still closes it. It must be destroyed before the session it
// came from.
struct Connection::Statement {
    MYSQL_STMT* stmt = nullptr;
    ~Statement() {
        if (stmt) mysql_stmt_close(stmt);
    }
};

// Two passes let an exact match further right win over a looser one. When several columns share a
// name, the leftmost is returned.
int ResultSet::ColumnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return static_cast<int>(i);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (EqualIgnoringCase(columns[i], name)) return static_cast<int>(i);
    return -1;
}

namespace {

// One attempt to connect, with TLS (as the settings' mode asks) or without.
MYSQL* Connect(const ConnectionSettings& settings, bool tls, Error* error) {
    MYSQL* mysql = mysql_init(nullptr);
    if (!mysql) {
        Set(error, CR_OUT_OF_MEMORY, "cannot create a database session");
        return nullptr;
    }
    // These options take a pointer to an unsigned int of seconds, so the counts are copied into
    // variables of that exact type first.
    const unsigned connectTimeout = static_cast<unsigned>(settings.connectTimeout.count());
    const unsigned ioTimeout = static_cast<unsigned>(settings.readWriteTimeout.count());
    mysql_options(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_options(mysql, MYSQL_OPT_READ_TIMEOUT, &ioTimeout);
    mysql_options(mysql, MYSQL_OPT_WRITE_TIMEOUT, &ioTimeout);
    mysql_options(mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // The protocol is stated explicitly because the client library otherwise treats the host
    // "localhost" as a request for the Unix socket, even when a TCP port is given.
    unsigned protocol = settings.socket.empty() ? MYSQL_PROTOCOL_TCP : MYSQL_PROTOCOL_SOCKET;
    mysql_options(mysql, MYSQL_OPT_PROTOCOL, &protocol);
    if (tls) {
        // An empty setting must reach the library as null, meaning not set, rather than as an
        // empty file name.
        auto orNull = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
        mysql_ssl_set(mysql, orNull(settings.sslKey), orNull(settings.sslCert), orNull(settings.sslCa),
                      orNull(settings.sslCaPath), nullptr);
        // The client library knows TLS as a condition only: no session without it.
        const my_bool enforce = 1;
        mysql_optionsv(mysql, MYSQL_OPT_SSL_ENFORCE, &enforce);
        // It checks the chain and the server's name together, for both Verify modes.
        const my_bool verify = settings.sslMode == SslMode::VerifyCA || settings.sslMode == SslMode::VerifyFull;
        mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verify);
    }
    // A null name opens the session without a default database.
    const char* database = settings.database.empty() ? nullptr : settings.database.c_str();
    const char* socket = settings.socket.empty() ? nullptr : settings.socket.c_str();
    if (!mysql_real_connect(mysql, settings.host.c_str(), settings.user.c_str(), settings.password.c_str(), database,
                            settings.port, socket, CLIENT_FOUND_ROWS)) {
        // The number and message belong to the handle, so they are copied out before it is closed.
        Set(error, mysql_errno(mysql), mysql_error(mysql));
        mysql_close(mysql);
        return nullptr;
    }
    return mysql;
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const ConnectionSettings& settings, Error* error) {
    InitLibrary();
    Error local;
    // The retry below depends on the error number, so a local Error stands in when the caller
    // passed null.
    Error* why = error ? error : &local;
    MYSQL* mysql = Connect(settings, settings.sslMode != SslMode::None, why);
    // Preferred: a server without TLS is still reached, in the clear.
    if (!mysql && settings.sslMode == SslMode::Preferred && why->number == CR_SSL_CONNECTION_ERROR)
        mysql = Connect(settings, false, why);
    if (!mysql) return nullptr;
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<Connection>(new Connection(mysql));
}

Connection::~Connection() {
    if (_mysql) mysql_close(_mysql);
}

// These are client-side numbers. The last two report that a connection could not be made at all,
// over a socket or over TCP.
bool Connection::IsConnectionLost(const Error& error) {
    return error.number == CR_SERVER_GONE_ERROR || error.number == CR_SERVER_LOST ||
           error.number == CR_CONNECTION_ERROR || error.number == CR_CONN_HOST_ERROR;
}

// Returns the statement executed but with its rows still unread, or null with error set. Number 0
// marks the refusals made here, before execution: a marker without a parameter, or a count that
// does not match.
std::unique_ptr<Connection::Statement> Connection::Run(const Command& command, Error* error) {
    std::string why;
    auto positional = command.ToPositional(&why);
    if (!positional) {
        Set(error, 0, why);
        return nullptr;
    }
    auto statement = std::make_unique<Statement>();
    statement->stmt = mysql_stmt_init(_mysql);
    if (!statement->stmt) {
        // There is no statement to ask yet, so the error comes from the session.
        Set(error, mysql_errno(_mysql), mysql_error(_mysql));
        return nullptr;
    }
    MYSQL_STMT* stmt = statement->stmt;
    // Reads the error from the statement while it is still open; the owner closes it only as the
    // function returns.
    auto fail = [&] {
        Set(error, mysql_stmt_errno(stmt), mysql_stmt_error(stmt));
        return nullptr;
    };
    if (mysql_stmt_prepare(stmt, positional->text.data(), positional->text.size()) != 0) return fail();
    // A bare "?" passes through ToPositional unchanged yet counts as a marker here. "a = ? AND b =
    // @b" has two markers but one value, and binding would read past the array.
    if (mysql_stmt_param_count(stmt) != positional->values.size()) {
        Set(error, 0, "the command's markers and values do not match");
        return nullptr;
    }

    const std::size_t n = positional->values.size();
    // The arrays get their final size here because the binds store addresses of their elements;
    // growing one later would leave those pointers dangling.
    std::vector<MYSQL_BIND> binds(n);
    std::vector<long long> integers(n);
    std::vector<double> reals(n);
    std::vector<MYSQL_TIME> times(n);
    std::vector<unsigned long> lengths(n);
    for (std::size_t i = 0; i < n; ++i) {
        MYSQL_BIND& b = binds[i];
        std::memset(&b, 0, sizeof(b));
        const Value& v = positional->values[i];
        if (std::holds_alternative<std::monostate>(v)) {
            b.buffer_type = MYSQL_TYPE_NULL;
        } else if (const auto* x = std::get_if<std::int64_t>(&v)) {
            integers[i] = *x;
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &integers[i];
        } else if (const auto* d = std::get_if<double>(&v)) {
            reals[i] = *d;
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &reals[i];
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            lengths[i] = static_cast<unsigned long>(s->size());
            b.buffer_type = MYSQL_TYPE_STRING;
            // The bind struct has no const buffer, but parameter data is only read. The bytes stay
            // owned by positional, which outlives the execute call below.
            b.buffer = const_cast<char*>(s->data());
            b.buffer_length = lengths[i];
            b.length = &lengths[i];
        } else if (const auto* t = std::get_if<DateTime>(&v)) {
            times[i] = ToMysql(*t);
            b.buffer_type = MYSQL_TYPE_DATETIME;
            b.buffer = &times[i];
        }
    }
    if (n && mysql_stmt_bind_param(stmt, binds.data()) != 0) return fail();
    // Parameter buffers are read during this call, so the local arrays may go away once it
    // returns.
    if (mysql_stmt_execute(stmt) != 0) return fail();
    return statement;
}

std::optional<ResultSet> Connection::Query(const Command& command, Error* error) {
    auto statement = Run(command, error);
    if (!statement) return std::nullopt;
    MYSQL_STMT* stmt = statement->stmt;
    auto fail = [&] {
        Set(error, mysql_stmt_errno(stmt), mysql_stmt_error(stmt));
        return std::nullopt;
    };
    ResultSet result;
    MYSQL_RES* meta = mysql_stmt_result_metadata(stmt);
    // Null metadata has two meanings: an error, or a statement such as UPDATE that yields no
    // result set. The error number tells them apart, and the second gives an empty ResultSet.
    if (!meta) {
        if (mysql_stmt_errno(stmt) != 0) return fail();
        return result;  // the statement gives no rows
    }
    const unsigned count = mysql_num_fields(meta);
    MYSQL_FIELD* fields = mysql_fetch_fields(meta);
    // Sized once, since the binds point into these elements for the whole fetch loop.
    std::vector<Column> columns(count);
    std::vector<MYSQL_BIND> binds(count);
    for (unsigned i = 0; i < count; ++i) {
        result.columns.emplace_back(fields[i].name, fields[i].name_length);
        Column& c = columns[i];
        c.kind = KindOf(fields[i].type);
        c.isUnsigned = (fields[i].flags & UNSIGNED_FLAG) != 0;
        MYSQL_BIND& b = binds[i];
        std::memset(&b, 0, sizeof(b));
        b.is_null = &c.isNull;
        b.length = &c.length;
        b.error = &c.truncated;
        switch (c.kind) {
            case Kind::Integer:
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &c.integer;
                b.is_unsigned = c.isUnsigned;
                break;
            case Kind::Real:
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &c.real;
                break;
            case Kind::Time:
                b.buffer_type = MYSQL_TYPE_DATETIME;
                b.buffer = &c.time;
                break;
            case Kind::Text:
                // A starting size for text; longer values are fetched again, one by one, in the
                // loop below.
                c.text.resize(256);
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = c.text.data();
                b.buffer_length = static_cast<unsigned long>(c.text.size());
                break;
        }
    }
    // The names and types have been copied by now, and freeing here means the failure returns
    // below need not do it.
    mysql_free_result(meta);
    if (mysql_stmt_bind_result(stmt, binds.data()) != 0) return fail();
    // Brings the whole result to the client before the first fetch, so memory use grows with its
    // size.
    if (mysql_stmt_store_result(stmt) != 0) return fail();
    for (;;) {
        const int status = mysql_stmt_fetch(stmt);
        if (status == MYSQL_NO_DATA) break;
        // Only 1 means failure. MYSQL_DATA_TRUNCATED also passes, as it is the normal outcome when
        // a text exceeds its buffer.
        if (status == 1) return fail();
        std::vector<Value> row(count);
        for (unsigned i = 0; i < count; ++i) {
            Column& c = columns[i];
            if (c.isNull) continue;  // stays NULL
            switch (c.kind) {
                case Kind::Integer:
                    // Values up to 9223372036854775807 stay integers. A larger one, such as
                    // 18446744073709551615, does not fit std::int64_t and is returned as decimal
                    // text, so a single column can mix both types.
                    if (c.isUnsigned && static_cast<unsigned long long>(c.integer) >
                                            static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max()))
                        row[i] = std::to_string(static_cast<unsigned long long>(c.integer));
                    else
                        row[i] = static_cast<std::int64_t>(c.integer);
                    break;
                case Kind::Real: row[i] = c.real; break;
                case Kind::Time: row[i] = FromMysql(c.time); break;
                case Kind::Text: {
                    // With the 256-byte buffer, a value of 1000 bytes reports length 1000 and
                    // takes this path, while one of exactly 256 bytes is already complete.
                    if (c.length > binds[i].buffer_length) {
                        // Too long for the buffer: fetch the whole value into a bigger one.
                        std::string whole(c.length, '\0');
                        MYSQL_BIND b;
                        std::memset(&b, 0, sizeof(b));
                        unsigned long length = 0;
                        b.buffer_type = MYSQL_TYPE_STRING;
                        b.buffer = whole.data();
                        b.buffer_length = static_cast<unsigned long>(whole.size());
                        b.length = &length;
                        // Rereads column i of the current row from offset 0, so it has to happen
                        // before the next fetch.
                        if (mysql_stmt_fetch_column(stmt, &b, i, 0) != 0) return fail();
                        whole.resize(length);
                        row[i] = std::move(whole);
                    } else {
                        // The buffer is reused from row to row and is not cut to size, so length
                        // decides which bytes belong to this value.
                        row[i] = c.text.substr(0, c.length);
                    }
                    break;
                }
            }
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

// Rows the command may produce are not returned; they are discarded when the statement closes.
std::optional<ExecuteResult> Connection::Execute(const Command& command, Error* error) {
    auto statement = Run(command, error);
    if (!statement) return std::nullopt;
    ExecuteResult result;
    const my_ulonglong affected = mysql_stmt_affected_rows(statement->stmt);
    // The library uses the all-ones value for "no count", for example after a SELECT whose rows
    // were not stored. It is reported as 0 instead of a huge number.
    result.affectedRows = affected == static_cast<my_ulonglong>(-1) ? 0 : affected;
    result.lastInsertId = mysql_stmt_insert_id(statement->stmt);
    return result;
}

}  // namespace platform::db
