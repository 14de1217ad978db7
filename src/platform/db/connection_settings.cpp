/*
 * Turns a connection string into settings in two stages. Pairs first splits the whole text into
 * raw keys and values, handling quotes, and then Parse maps each key to a field after normalising
 * its spelling. Rules that involve more than one key are applied after the loop, since keys may
 * come in any order. A failure at either stage yields no settings, and the error texts are fixed
 * sentences that never repeat the input. A key given twice keeps its last value, and an unknown
 * key is ignored.
 */
#include "platform/db/connection_settings.h"

#include <charconv>
#include <vector>

namespace platform::db {

namespace {

// Returns a view into the same text, so nothing is copied. A string of blanks alone becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// "User ID", "user_id" and "UserId" all become "userid", so the comparisons in Parse need one
// lower-case spelling without separators. Only ASCII letters are folded.
std::string Canonical(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == ' ' || c == '_') continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// Always returns false, so a caller can report and leave in one statement.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// Splits into key/value pairs; a quoted value may hold ";" and doubles its quote to hold one.
bool Pairs(std::string_view text, std::vector<std::pair<std::string, std::string>>& out, std::string* error) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t eq = text.find('=', i);
        const std::size_t semi = text.find(';', i);
        // No "=" before the next ";" means this part has no value. Blank parts, as in "a=1;;b=2"
        // or after a final ";", are skipped; other text is an error.
        if (eq == std::string_view::npos || (semi != std::string_view::npos && semi < eq)) {
            if (Trim(text.substr(i, semi == std::string_view::npos ? std::string_view::npos : semi - i)).empty()) {
                if (semi == std::string_view::npos) break;
                i = semi + 1;
                continue;
            }
            return Fail(error, "the connection string has a part without \"=\"");
        }
        // The key ends at the first "=", so later ones belong to the value: "Password=a=b" gives
        // "a=b".
        std::string key(Trim(text.substr(i, eq - i)));
        std::size_t j = eq + 1;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
        std::string value;
        if (j < text.size() && (text[j] == '\'' || text[j] == '"')) {
            const char quote = text[j++];
            bool closed = false;
            while (j < text.size()) {
                if (text[j] == quote) {
                    // A doubled quote stands for one: 'a;''b' gives the value a;'b. The other kind
                    // of quote needs no doubling.
                    if (j + 1 < text.size() && text[j + 1] == quote) {
                        value += quote;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                value += text[j++];
            }
            if (!closed) return Fail(error, "the connection string has an unclosed quote");
            while (j < text.size() && text[j] != ';') {
                // After the closing quote only spaces and tabs may come before ";", so a quote
                // left undoubled inside a value is reported instead of cutting the value short.
                if (text[j] != ' ' && text[j] != '\t') return Fail(error, "the connection string has text after a quoted value");
                ++j;
            }
        } else {
            const std::size_t end = text.find(';', j);
            // Unquoted values lose the blanks around them; a value that needs them, or a ";", must
            // be quoted.
            value = std::string(Trim(text.substr(j, end == std::string_view::npos ? std::string_view::npos : end - j)));
            j = end == std::string_view::npos ? text.size() : end;
        }
        out.emplace_back(std::move(key), std::move(value));
        // Steps past the ";" that ended the value, or stays at the end of the text, which stops
        // the loop.
        i = j < text.size() ? j + 1 : j;
    }
    return true;
}

}  // namespace

std::optional<ConnectionSettings> ConnectionSettings::Parse(std::string_view connectionString, std::string* error) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!Pairs(connectionString, pairs, error)) return std::nullopt;
    ConnectionSettings s;
    bool unixProtocol = false;
    for (auto& [rawKey, value] : pairs) {
        const std::string key = Canonical(rawKey);
        if (key == "server" || key == "host" || key == "datasource" || key == "address" || key == "addr" ||
            key == "networkaddress") {
            s.host = value;
        } else if (key == "port") {
            unsigned port = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            // std::from_chars stops at the first character that is not a digit, so comparing end
            // with the end of the value rejects "3306x". An empty value or a number too large for
            // unsigned sets ec.
            if (ec != std::errc() || end != value.data() + value.size() || port == 0 || port > 65535) {
                if (error) *error = "the port of the connection string is not a number from 1 to 65535";
                return std::nullopt;
            }
            s.port = port;
        } else if (key == "database" || key == "initialcatalog") {
            s.database = value;
        } else if (key == "uid" || key == "userid" || key == "user" || key == "username") {
            s.user = value;
        } else if (key == "pwd" || key == "password") {
            s.password = value;
        } else if (key == "socket" || key == "unixsocket") {
            s.socket = value;
        } else if (key == "sslmode") {
            // Values are normalised like keys, so "Verify-CA" is refused but "Verify CA" and
            // "verify_ca" are accepted.
            const std::string m = Canonical(value);
            if (m == "none" || m == "disabled" || m == "disable") s.sslMode = SslMode::None;
            else if (m == "preferred" || m == "prefer") s.sslMode = SslMode::Preferred;
            else if (m == "required" || m == "require") s.sslMode = SslMode::Required;
            else if (m == "verifyca") s.sslMode = SslMode::VerifyCA;
            else if (m == "verifyfull" || m == "verifyidentity") s.sslMode = SslMode::VerifyFull;
            else {
                if (error) *error = "SslMode of the connection string is not None, Preferred, Required, VerifyCA or VerifyFull";
                return std::nullopt;
            }
        } else if (key == "sslca" || key == "ca" || key == "cacertificatefile" || key == "sslcacert") {
            s.sslCa = value;
        } else if (key == "sslcapath") {
            s.sslCaPath = value;
        } else if (key == "sslcert" || key == "certificatefile") {
            s.sslCert = value;
        } else if (key == "sslkey" || key == "certificatekey") {
            s.sslKey = value;
        } else if (key == "protocol" || key == "connectionprotocol") {
            const std::string p = Canonical(value);
            // Other protocols simply clear the flag and are not reported as errors.
            unixProtocol = p == "unix" || p == "unixsocket" || p == "socket";
        }
    }
    // With a Unix protocol the server key may carry the socket path:
    // "Server=/tmp/db.sock;Protocol=unix" sets socket to "/tmp/db.sock". A socket given by its own
    // key takes precedence.
    if (unixProtocol && s.socket.empty()) s.socket = s.host;
    // The verifying modes need a certificate authority to check against, so a string without one
    // is refused here, before a connection is tried.
    if ((s.sslMode == SslMode::VerifyCA || s.sslMode == SslMode::VerifyFull) && s.sslCa.empty() && s.sslCaPath.empty()) {
        if (error) *error = "SslMode=VerifyCA and VerifyFull need SslCa (or SslCaPath) in the connection string";
        return std::nullopt;
    }
    return s;
}

}  // namespace platform::db
