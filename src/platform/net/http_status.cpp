/*
 * Answers two lookups on HTTP status codes, the identifier-style name and the reason phrase, from
 * one table fixed at compile time. Both public functions go through the same binary search and
 * differ only in the field they return. A code missing from the table gives an empty view, not an
 * error. The views point at string literals, so callers may keep them for as long as the program
 * runs.
 */
#include "platform/net/http_status.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

// Name and phrase are stored separately because one can't be derived from the other: 413 is named
// "RequestEntityTooLarge" but its phrase is "Content Too Large".
struct Status {
    int code;
    std::string_view name;
    std::string_view phrase;
};

// Sorted by code.
constexpr Status kStatuses[] = {
    {100, "Continue", "Continue"},
    {101, "SwitchingProtocols", "Switching Protocols"},
    {102, "Processing", "Processing"},
    {103, "EarlyHints", "Early Hints"},
    {200, "OK", "OK"},
    {201, "Created", "Created"},
    {202, "Accepted", "Accepted"},
    {203, "NonAuthoritativeInformation", "Non-Authoritative Information"},
    {204, "NoContent", "No Content"},
    {205, "ResetContent", "Reset Content"},
    {206, "PartialContent", "Partial Content"},
    {207, "MultiStatus", "Multi-Status"},
    {208, "AlreadyReported", "Already Reported"},
    {226, "IMUsed", "IM Used"},
    {300, "MultipleChoices", "Multiple Choices"},
    {301, "MovedPermanently", "Moved Permanently"},
    {302, "Found", "Found"},
    {303, "SeeOther", "See Other"},
    {304, "NotModified", "Not Modified"},
    {305, "UseProxy", "Use Proxy"},
    {307, "TemporaryRedirect", "Temporary Redirect"},
    {308, "PermanentRedirect", "Permanent Redirect"},
    {400, "BadRequest", "Bad Request"},
    {401, "Unauthorized", "Unauthorized"},
    {402, "PaymentRequired", "Payment Required"},
    {403, "Forbidden", "Forbidden"},
    {404, "NotFound", "Not Found"},
    {405, "MethodNotAllowed", "Method Not Allowed"},
    {406, "NotAcceptable", "Not Acceptable"},
    {407, "ProxyAuthenticationRequired", "Proxy Authentication Required"},
    {408, "RequestTimeout", "Request Timeout"},
    {409, "Conflict", "Conflict"},
    {410, "Gone", "Gone"},
    {411, "LengthRequired", "Length Required"},
    {412, "PreconditionFailed", "Precondition Failed"},
    {413, "RequestEntityTooLarge", "Content Too Large"},
    {414, "RequestUriTooLong", "URI Too Long"},
    {415, "UnsupportedMediaType", "Unsupported Media Type"},
    {416, "RequestedRangeNotSatisfiable", "Range Not Satisfiable"},
    {417, "ExpectationFailed", "Expectation Failed"},
    {421, "MisdirectedRequest", "Misdirected Request"},
    {422, "UnprocessableEntity", "Unprocessable Content"},
    {423, "Locked", "Locked"},
    {424, "FailedDependency", "Failed Dependency"},
    {425, "TooEarly", "Too Early"},
    {426, "UpgradeRequired", "Upgrade Required"},
    {428, "PreconditionRequired", "Precondition Required"},
    {429, "TooManyRequests", "Too Many Requests"},
    {431, "RequestHeaderFieldsTooLarge", "Request Header Fields Too Large"},
    {451, "UnavailableForLegalReasons", "Unavailable For Legal Reasons"},
    {500, "InternalServerError", "Internal Server Error"},
    {501, "NotImplemented", "Not Implemented"},
    {502, "BadGateway", "Bad Gateway"},
    {503, "ServiceUnavailable", "Service Unavailable"},
    {504, "GatewayTimeout", "Gateway Timeout"},
    {505, "HttpVersionNotSupported", "HTTP Version Not Supported"},
    {506, "VariantAlsoNegotiates", "Variant Also Negotiates"},
    {507, "InsufficientStorage", "Insufficient Storage"},
    {508, "LoopDetected", "Loop Detected"},
    {510, "NotExtended", "Not Extended"},
    {511, "NetworkAuthenticationRequired", "Network Authentication Required"},
};

// Returns the table entry for exactly this code, or nullptr. The binary search relies on ascending
// codes, so a new entry has to go in at its sorted place or lookups may miss it and others.
const Status* FindStatus(int code) {
    auto it = std::lower_bound(std::begin(kStatuses), std::end(kStatuses), code,
                               [](const Status& s, int c) { return s.code < c; });
    // lower_bound gives the first entry not below the code, which may be a different one: 299
    // lands on 300 and 0 on 100, so the code is compared again. For 600 it gives the end, which
    // must be ruled out before it is dereferenced.
    return it != std::end(kStatuses) && it->code == code ? &*it : nullptr;
}

}  // namespace

std::string_view HttpStatusName(int code) {
    const Status* s = FindStatus(code);
    return s ? s->name : std::string_view{};
}

std::string_view HttpReasonPhrase(int code) {
    const Status* s = FindStatus(code);
    return s ? s->phrase : std::string_view{};
}

}  // namespace platform
