/*
 * Answers browser requests under /play/ from a folder on disk, with an in-memory cache keyed by
 * file name. Mount registers the routes and copies the Answer that Get builds into the HTTP
 * response. Get can finish with a 404 or 304 before it touches the cache; past that point one
 * mutex is held through file reading and compression, so a slow first load holds up other
 * downloads. The route keeps a pointer to its WebPlay, which must therefore outlive the server's
 * use of it.
 */
#include "server/web_play.h"

#include <httplib.h>
#include <zlib.h>

#include <cstdio>
#include <system_error>

#include "platform/core/resources.h"

namespace Lumiray::Server {

namespace {

// A plain file name: letters, digits, '.', '-', '_'; no leading dot.
bool IsPlainSegment(const std::string& name) {
    // The dot test also refuses ".." as a path step, and the empty test refuses "a//b" and a
    // trailing slash.
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    for (char c : name) {
        // Backslash, colon and non-ASCII bytes fail here too, whatever the locale or the
        // signedness of char.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// A file of the build's folder or of a folder in it (the test's player scripts), by plain names.
bool IsPlainName(const std::string& path) {
    std::size_t start = 0;
    // "a/b/c.js" passes on the third round, where no slash is left; "a/b/c/d.js" still has one
    // then and falls out of the loop to false.
    for (int depth = 0; depth < 3; ++depth) {
        const std::size_t slash = path.find('/', start);
        if (!IsPlainSegment(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start)))
            return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
    return false;
}

bool EndsWith(const std::string& s, const char* suffix) {
    const std::string t(suffix);
    // The size test must come first: for a shorter s the unsigned subtraction would wrap.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

std::string Gzip(const std::string& bytes) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // Room for the worst case lets a single deflate call with Z_FINISH complete the stream.
    std::string out(deflateBound(&z, bytes.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

}  // namespace

std::string WebPlay::TypeOf(const std::string& name) {
    if (EndsWith(name, ".html")) return "text/html; charset=utf-8";
    if (EndsWith(name, ".js")) return "text/javascript; charset=utf-8";
    if (EndsWith(name, ".wasm")) return "application/wasm";
    if (EndsWith(name, ".webmanifest")) return "application/manifest+json";
    if (EndsWith(name, ".json")) return "application/json";
    if (EndsWith(name, ".svg")) return "image/svg+xml";
    if (EndsWith(name, ".png")) return "image/png";
    if (EndsWith(name, ".txt") || EndsWith(name, ".script")) return "text/plain; charset=utf-8";
    // Get compresses this fallback type itself, so giving an extension its own type above also
    // ends that compression for it.
    return "application/octet-stream";
}

WebPlay::Answer WebPlay::Get(const std::string& requested, bool acceptsGzip, const std::string& ifNoneMatch) {
    Answer answer;
    const std::string name = requested.empty() ? "index.html" : requested;
    const std::filesystem::path file = _folder / name;
    std::error_code ec;
    // The name is checked before the disk is touched.
    if (!IsPlainName(name) || !std::filesystem::is_regular_file(file, ec)) {
        answer.status = 404;
        answer.type = "text/plain";
        answer.body = std::filesystem::is_directory(_folder, ec)
                          ? "not found\n"
                          : "The browser build is not there yet: run scripts/build web\n";
        return answer;
    }
    const auto size = std::filesystem::file_size(file, ec);
    const auto stamp = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
    char etag[64];
    // The quotes belong to the tag: size 4096 and stamp 255 give "1000-ff".
    std::snprintf(etag, sizeof etag, "\"%llx-%llx\"", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(stamp));
    answer.type = TypeOf(name);
    answer.etag = etag;
    if (!ifNoneMatch.empty() && ifNoneMatch == answer.etag) {
        answer.status = 304;
        return answer;
    }
    // httplib compresses text types itself; the module and its data are compressed here, once.
    const bool compressHere = answer.type == "application/wasm" || answer.type == "application/octet-stream";
    std::lock_guard lock(_mutex);
    // A new entry has an empty tag, which matches no file, so the first request reads it; after a
    // failed read the next request tries again.
    Cached& cached = _cache[name];
    if (cached.etag != answer.etag) {
        auto bytes = platform::ReadFile(file);
        if (!bytes) {
            answer.status = 500;
            answer.type = "text/plain";
            answer.body = "cannot read " + name + "\n";
            return answer;
        }
        // Replacing the whole entry also drops the old build's compressed copy.
        cached = {answer.etag, std::move(*bytes), {}};
    }
    if (compressHere && acceptsGzip) {
        if (cached.gzipped.empty()) cached.gzipped = Gzip(cached.bytes);
        // A failed or unhelpful compression falls through to the plain bytes.
        if (!cached.gzipped.empty() && cached.gzipped.size() < cached.bytes.size()) {
            answer.body = cached.gzipped;
            answer.gzipped = true;
            return answer;
        }
    }
    answer.body = cached.bytes;
    return answer;
}

void WebPlay::Mount(httplib::Server& server) {
    // With the trailing slash, the page's relative links resolve under /play/.
    server.Get("/play", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/play/"); });
    server.Get(R"(/play/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string encodings = req.get_header_value("Accept-Encoding");
        Answer a = Get(req.matches[1], encodings.find("gzip") != std::string::npos, req.get_header_value("If-None-Match"));
        res.status = a.status;
        if (!a.etag.empty()) {
            res.set_header("ETag", a.etag);
            res.set_header("Cache-Control", "no-cache");
        }
        res.set_header("X-Content-Type-Options", "nosniff");
        if (a.gzipped) {
            res.set_header("Content-Encoding", "gzip");
            res.set_header("Vary", "Accept-Encoding");
        }
        if (a.status != 304) res.set_content(std::move(a.body), a.type.c_str());
    });
}

}  // namespace Lumiray::Server
