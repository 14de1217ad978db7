/*
 * Decides whether an address may be opened and in which form. Length and characters are checked
 * first, so the scheme handling sees only bounded, printable text. Web addresses come back
 * unchanged once they name a host, while market addresses are rebuilt as store web pages around
 * their original query. Every refusal sets reason; a success leaves it untouched.
 */
#include "platform/system/address.h"

#include <algorithm>
#include <cctype>

#include "platform/core/ascii.h"

namespace platform {

namespace {

// The refusal message in ResolveAddress spells this number out, so the two must change together.
constexpr std::size_t kMaxLength = 2048;
constexpr std::string_view kStoreDetails = "https://play.google.com/store/apps/details?";
constexpr std::string_view kStoreSearch = "https://play.google.com/store/search?";

// Printable ASCII that may stand unescaped in a URL (RFC 3986 plus '%').
bool UrlCharacters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F) return false;
        return std::string_view("<>\"{}|\\^`").find(c) == std::string_view::npos;
    });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// An Android package name: dot-separated parts, each a letter then letters, digits or '_'.
bool PackageName(std::string_view id) {
    if (id.empty() || id.size() > 255) return false;
    // True while the next character must begin a part. In "a..b" the second dot arrives with it
    // still set and is refused; "a.b." ends with it set and fails at the final return.
    bool partStart = true;
    for (char c : id) {
        // The cast matters because std::isalpha and std::isalnum are undefined for negative char
        // values.
        const auto u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (partStart) return false;
            partStart = true;
        } else if (partStart) {
            if (!std::isalpha(u)) return false;
            partStart = false;
        } else if (!std::isalnum(u) && c != '_') {
            return false;
        }
    }
    return !partStart;
}

// The value of name in a query ("id=a.b&x=1"), or nullopt.
std::optional<std::string_view> QueryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The name must fill the pair up to '=', so "xid=1" and "idx=1" do not match "id". The
        // size test comes first to keep the index in range. The first match wins, and "q=" gives
        // an empty value rather than nullopt.
        if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=')
            return pair.substr(name.size() + 1);
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ResolveAddress(std::string_view address, std::string& reason) {
    if (address.size() > kMaxLength) {
        reason = "the address is longer than 2048 characters";
        return std::nullopt;
    }
    if (!UrlCharacters(address)) {
        reason = "the address holds blanks, control or non-URL characters";
        return std::nullopt;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!StartsWithNoCase(address, scheme)) continue;
        const std::string_view rest = address.substr(scheme.size());
        // Without a delimiter find_first_of returns npos and the whole rest is the host. A leading
        // '@' or ':' means that only user or port punctuation stands where the host should begin.
        const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        if (host.empty() || host.front() == '@' || host.front() == ':') {
            reason = "the address names no host";
            return std::nullopt;
        }
        return std::string(address);
    }
    if (StartsWithNoCase(address, "market://")) {
        const std::string_view rest = address.substr(9);
        const auto question = rest.find('?');
        const std::string_view page = rest.substr(0, question);
        const std::string_view query = question == std::string_view::npos ? "" : rest.substr(question + 1);
        // Page names are compared exactly, unlike the scheme, so "Details" and "details/" are
        // refused.
        if (page == "details") {
            const auto id = QueryValue(query, "id");
            // The whole query is passed on, not just the id: "id=a.b&x=1" keeps its x=1.
            if (id && PackageName(*id)) return std::string(kStoreDetails) + std::string(query);
            reason = "a market address needs id=<package name>";
            return std::nullopt;
        }
        // Only the presence of q counts; an empty search is accepted.
        if (page == "search" && QueryValue(query, "q")) return std::string(kStoreSearch) + std::string(query);
        reason = "only market://details?id=... and market://search?q=... are known";
        return std::nullopt;
    }
    reason = "only http, https and market addresses are opened";
    return std::nullopt;
}

}  // namespace platform
