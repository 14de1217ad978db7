/*
 * Builds the HTTP server and answers its requests from content in memory, a question store and a
 * user service. Bind does the set-up in a fixed order: settings, stores, port, content, routes.
 * Serve then blocks in the accept loop until Stop, and Start does both with the loop on its own
 * thread. A posted question passes through CheckQuestionForm, which trims and measures the fields,
 * before it reaches the store. The route handlers hold this, so the server object must outlive the
 * loop.
 */
#include "server/dev_server.h"
#include "server/web_play.h"

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "server/connection_pool.h"

namespace Lumiray::Server {

namespace {

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Code points of valid UTF-8 without control characters (new lines allowed), or -1. Only the
// shortest form of each code point is valid: overlong forms (C0 AF for "/"), surrogates and
// anything past U+10FFFF are refused, as a UTF-8 decoder downstream would mis-read them.
long CountText(const std::string& text) {
    long count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length: 110 means 2 bytes, 1110 means 3, 11110
        // means 4. A stray continuation byte or anything from F8 up gives 0 and is refused, as is
        // a sequence cut off by the end of the text.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return -1;
        // The shift leaves just the payload bits of the first byte: 1F for 2 bytes, 0F for 3, 07
        // for 4. E2 82 AC starts as 2, becomes 82 and ends as 20AC.
        std::uint32_t point = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return -1;
            point = (point << 6) | (next & 0x3F);
        }
        // The lowest code point that needs each length, indexed by length. C0 AF decodes to 2F,
        // below the 80 that two bytes must reach, so it is refused.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return -1;
        if (length == 1 && (c < 0x20 || c == 0x7F) && c != '\n' && c != '\t') return -1;
        i += length;
        ++count;
    }
    return count;
}

void Json(httplib::Response& res, const std::string& body, int status = 200) {
    res.status = status;
    res.set_content(body, "application/json; charset=utf-8");
}

void Text(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "text/plain; charset=utf-8");
}

}  // namespace

// Stops at the first failed check, so the reason names one problem even if the form has several.
// On a refusal the question may be partly filled; use it only when status is 200.
FormCheck CheckQuestionForm(const std::string& contentType, const std::string& body, int categories) {
    FormCheck check;
    auto refuse = [&](int status, std::string reason) {
        check.status = status;
        check.reason = std::move(reason);
        return check;
    };
    // A prefix match, so a charset parameter after the type is accepted.
    if (contentType.rfind("application/x-www-form-urlencoded", 0) != 0)
        return refuse(415, "the form must be application/x-www-form-urlencoded");
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    // Params is a multimap, so a repeated name can show up as a count above 1. Past this loop each
    // find below is sure to hit.
    for (const char* key : {"name", "idea", "category"}) {
        const auto count = fields.count(key);
        if (count == 0) return refuse(400, std::string("missing field ") + key);
        if (count > 1) return refuse(400, std::string("field ") + key + " given twice");
    }
    // Trimmed before counting, so a name of nothing but blanks counts 0 and is refused, and outer
    // blanks do not use up the limit.
    check.question.Name = Trim(fields.find("name")->second);
    check.question.Idea = Trim(fields.find("idea")->second);
    const std::string category = fields.find("category")->second;
    const long nameLength = CountText(check.question.Name);
    const long ideaLength = CountText(check.question.Idea);
    // Zero is an empty name and -1 is text CountText refused; both get the same answer.
    if (nameLength <= 0 || nameLength > static_cast<long>(DevServer::kMaxName))
        return refuse(400, "name must be 1 to " + std::to_string(DevServer::kMaxName) + " characters of text");
    if (ideaLength <= 0 || ideaLength > static_cast<long>(DevServer::kMaxIdea))
        return refuse(400, "idea must be 1 to " + std::to_string(DevServer::kMaxIdea) + " characters of text");
    // The order matters: stoi runs only on one to three digits, so it can neither throw nor
    // overflow. With 5 categories "4" passes, "5" is refused and "004" counts as 4.
    if (category.empty() || category.size() > 3 || category.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(category) >= categories)
        return refuse(400, "category must be a number from 0 to " + std::to_string(categories - 1));
    check.question.Category = std::stoi(category);
    return check;
}

DevServer::DevServer(DevServerOptions options) : _options(std::move(options)) {}

DevServer::~DevServer() { Stop(); }

std::string DevServer::baseUrl() const { return "http://" + _options.host + ":" + std::to_string(_port); }

bool DevServer::Bind(std::string& error) {
    auto settings = ServerSettings::Load(_options.settingsFile, error);
    if (!settings) return false;
    _settings = *settings;
    // The override goes in before Apply and before the check for an empty connection string, so
    // both see the final value.
    if (!_options.connectionString.empty()) _settings.connectionString = _options.connectionString;
    _settings.Apply();

    std::error_code ec;
    std::filesystem::create_directories(_options.dataDir, ec);
    if (ec) {
        error = "cannot make the data folder " + _options.dataDir.string() + ": " + ec.message();
        return false;
    }
    const bool database = _options.store == StoreKind::Database;
    if (database && _settings.connectionString.empty()) {
        error = "the database store needs a connection string (settings \"connectionString\")";
        return false;
    }
    if (database) _questions = std::make_unique<DatabaseQuestionStore>();
    else _questions = std::make_unique<JsonLinesQuestionStore>(_options.dataDir / "questions.jsonl");
    std::unique_ptr<RequestLedger> ledger;
    std::unique_ptr<PlayerStore> players;
    if (database) {
        ledger = std::make_unique<DatabaseRequestLedger>();
        players = std::make_unique<DatabasePlayerStore>();
    } else {
        ledger = std::make_unique<MemoryRequestLedger>();
        players = std::make_unique<JsonLinesPlayerStore>(_options.dataDir / "players.jsonl");
    }
    _users = std::make_unique<UserService>(_settings, std::move(ledger), std::move(players));

    _http = std::make_unique<httplib::Server>();
    _http->set_payload_max_length(kMaxBody);
    _http->set_read_timeout(std::chrono::seconds(5));
    _http->set_write_timeout(std::chrono::seconds(5));
    _http->set_keep_alive_max_count(1000);
    _http->set_keep_alive_timeout(kKeepAliveSeconds);
    // httplib calls this when listening starts and owns the pool it gets, deleting it when the
    // loop ends.
    _http->new_task_queue = [] { return new ConnectionPool(kMaxConnections); };
    _http->set_tcp_nodelay(true);  // small answers go out at once, not after a delayed ACK
    if (_options.port == 0) {
        _port = _http->bind_to_any_port(_options.host);
    } else {
        // A failed bind becomes -1, the value bind_to_any_port also gives on failure, so one check
        // covers both branches.
        _port = _http->bind_to_port(_options.host, _options.port) ? _options.port : -1;
    }
    if (_port <= 0) {
        error = "cannot listen on " + _options.host + ":" + std::to_string(_options.port);
        return false;
    }
    // Content comes after the bind because baseUrl() contains the port, which for port 0 is known
    // only now.
    auto content = Content::Load(_options.contentDir, baseUrl(), error);
    if (!content) return false;
    _content = std::make_unique<Content>(std::move(*content));
    Routes();
    return true;
}

void DevServer::Routes() {
    httplib::Server& s = *_http;
    s.Get("/health", [this](const httplib::Request&, httplib::Response& res) {
        Json(res, nlohmann::json{{"status", "ok"}, {"questions", _questions->Kind()}}.dump());
    });
    s.Get("/version/lumiray.xml", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(_content->versionFile(), "application/xml; charset=utf-8");
    });
    s.Get("/news-server/lumiray/index.html", [this](const httplib::Request&, httplib::Response& res) {
        Json(res, _content->newsDocument());
    });
    s.Get("/more-game-server/list.php", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("game_id") || !req.has_param("platform")) {
            // Sent with status 200; the client learns of the error from the number in the body.
            Json(res, R"({"error":2,"message":"game_id and platform are needed"})");
            return;
        }
        Json(res, _content->MoreGamesList(req.get_param_value("game_id"), req.get_param_value("platform")));
    });
    // The pattern takes exactly one path segment after the folder, so a deeper path does not match
    // this route.
    s.Get(R"(/(news-server/lumiray/images|more-game-server/icons)/[^/]+)",
          [this](const httplib::Request& req, httplib::Response& res) {
              const StaticFile* file = _content->File(req.path);
              if (!file) return Text(res, 404, "not found");
              res.set_header("Cache-Control", "max-age=3600");
              res.set_content(file->bytes, file->mimeType.c_str());
          });
    s.Post("/submitForm.php", [this](const httplib::Request& req, httplib::Response& res) {
        FormCheck check = CheckQuestionForm(req.get_header_value("Content-Type"), req.body, _settings.questionCategories);
        if (check.status != 200) return Text(res, check.status, check.reason);
        if (!_questions->Save(check.question)) return Text(res, 500, "the question could not be stored");
        Text(res, 200, "OK " + std::to_string(check.question.Id));
    });
    auto registration = [this](TokenKind kind) {
        // kind is captured by value because the handler lives on after registration() has
        // returned. The reply goes out with status 200 whatever Register returns.
        return [this, kind](const httplib::Request& req, httplib::Response& res) { Json(res, _users->Register(kind, req.body)); };
    };
    s.Post("/api/userdata/reguserbygoogle", registration(TokenKind::Google));
    s.Post("/api/userdata/reguserbyfb", registration(TokenKind::Facebook));
    _web = std::make_unique<WebPlay>(_options.webDir);
    _web->Mount(s);
    // httplib runs this for error statuses, including those a handler set itself. The test for an
    // empty body keeps reasons such as "not found"; an unknown path gets "404".
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content(std::to_string(res.status) + "\n", "text/plain");
    });
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Text(res, 500, "internal error");
    });
}

void DevServer::Serve() {
    if (_http) _http->listen_after_bind();
}

bool DevServer::Start(std::string& error) {
    if (!Bind(error)) return false;
    _thread = std::thread([this] { Serve(); });
    // stop() before the loop runs would be lost.
    for (int i = 0; i < 5000 && !_http->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// May be called again or before Bind: the null and joinable checks then skip the work. stop() has
// to come before join, as it is what makes Serve return on the thread from Start. Without Start
// there is no thread to join, and Serve returns in its own caller.
void DevServer::Stop() {
    if (_http) _http->stop();
    if (_thread.joinable()) _thread.join();
}

}  // namespace Lumiray::Server
