// DevServer: the studio's development server in one process (cpp-httplib, loopback by
// default). Paths:
//   GET  /health                                   {"status": "ok", ...}
//   GET  /version/lumiray.xml                      the version-check file
//   GET  /news-server/lumiray/index.html           the news document; pictures below /news-server/lumiray/images/
//   GET  /more-game-server/list.php?game_id=&platform=   the more-games list; icons below /more-game-server/icons/
//   POST /submitForm.php                           a question: URL-encoded name, idea, category
//   POST /api/userdata/reguserbygoogle, /api/userdata/reguserbyfb   registration (user_service.h)
//   GET  /play/                                    the browser build (web_play.h)
// Bodies above kMaxBody are refused with 413, bad fields with 400.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/content.h"
#include "server/question_store.h"
#include "server/server_settings.h"
#include "server/user_service.h"

namespace httplib {
class Server;
}

namespace Lumiray::Server {

class WebPlay;

enum class StoreKind { File, Database };

struct DevServerOptions {
    std::string host = "127.0.0.1";
    int port = 8780;  // 0: a free port
    std::filesystem::path contentDir = std::filesystem::path(LUMIRAY_SERVER_DIR) / "content";
    std::filesystem::path dataDir = "lumiray-server-data";
    std::filesystem::path settingsFile = std::filesystem::path(LUMIRAY_SERVER_DIR) / "settings.json";
    StoreKind store = StoreKind::File;
    std::string connectionString;  // replaces the settings' one when not empty
    std::filesystem::path webDir = LUMIRAY_WEB_DIR;  // served at /play/
};

// What the form receiver makes of one POST body: the question, or the status and reason of
// the refusal.
struct FormCheck {
    int status = 200;
    std::string reason;
    QuestionModel question;
};
FormCheck CheckQuestionForm(const std::string& contentType, const std::string& body, int categories);

class DevServer {
public:
    static constexpr std::size_t kMaxBody = 64 * 1024;
    static constexpr std::size_t kMaxName = 60;    // characters
    static constexpr std::size_t kMaxIdea = 1000;  // characters
    // Connections served at once, each on a thread of its own; more wait for a free one.
    static constexpr std::size_t kMaxConnections = 512;
    static constexpr int kKeepAliveSeconds = 5;

    explicit DevServer(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Reads the settings and the content and binds the port; false with error set otherwise.
    bool Bind(std::string& error);
    // Serves until Stop (blocking).
    void Serve();
    // Bind, then Serve on a thread of its own (tests).
    bool Start(std::string& error);
    void Stop();

    int port() const { return _port; }
    std::string baseUrl() const;
    const QuestionStore& questions() const { return *_questions; }

private:
    void Routes();

    DevServerOptions _options;
    std::unique_ptr<httplib::Server> _http;
    std::unique_ptr<Content> _content;
    std::unique_ptr<QuestionStore> _questions;
    std::unique_ptr<UserService> _users;
    std::unique_ptr<WebPlay> _web;
    ServerSettings _settings;
    int _port = 0;
    std::thread _thread;
};

}  // namespace Lumiray::Server
