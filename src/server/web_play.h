// The browser build at /play/: the files of build/web (scripts/build web) with their types
// (application/wasm for the module), revalidated on every load (no-cache with an ETag, so a
// new build is picked up and an unchanged one costs a 304), the module and its data
// gzip-compressed once per build for clients that take gzip (httplib compresses the text
// types itself). The build uses no threads, so no cross-origin isolation headers are sent.
// Only plain names (letters, digits, '.', '-', '_'; up to two folders deep) are served;
// anything else is a 404.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace Lumiray::Server {

class WebPlay {
public:
    explicit WebPlay(std::filesystem::path folder) : _folder(std::move(folder)) {}
    // Adds GET /play (a redirect) and GET /play/<file>.
    void Mount(httplib::Server& server);

    struct Answer {
        int status = 200;
        std::string body;
        std::string type;
        std::string etag;
        bool gzipped = false;
    };
    // What GET /play/<name> answers (tests call it directly).
    Answer Get(const std::string& name, bool acceptsGzip, const std::string& ifNoneMatch);
    static std::string TypeOf(const std::string& name);

private:
    struct Cached {
        std::string etag;
        std::string bytes;
        std::string gzipped;
    };
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::map<std::string, Cached> _cache;
};

}  // namespace Lumiray::Server
