// The development server on a free loopback port answering the news document to 8 keep-alive
// clients, and question POSTs stored in its JSON-lines file or, beside scripts/with-mariadb, in
// MariaDB; and the game's parse of a 100-page news document.
//   build/bench/online/lumiray_bench_online
//   scripts/with-mariadb build build/bench/online/lumiray_bench_online     (adds the MariaDB case)
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include <unistd.h>

#include "online/online_feed.h"
#include "platform/db/connection.h"
#include "server/dev_server.h"

namespace {

using Lumiray::Server::DevServer;
using Lumiray::Server::DevServerOptions;
using Lumiray::Server::StoreKind;

// Loads a development server inside this process with HTTP requests, and separately times the
// parsing of a generated news document. Server starts one instance per store kind on first use and
// gives the same pointer to all benchmark threads, while each thread opens its own client. The
// news requests and the file-backed questions therefore go to one server. Any answer other than
// 200 ends the run with an error, so the rates describe successful requests. The database case
// takes its connection from environment variables.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // getenv returns null for an unset name, and a std::string must not be built from null.
    return v ? v : "";
}

// One server per store kind for the whole run.
DevServer* Server(StoreKind store) {
    static std::mutex mutex;
    static std::unique_ptr<DevServer> servers[2];
    // Held through the whole start. When 8 threads arrive together, the first builds the server
    // and the others wait, then find the slot filled.
    std::lock_guard lock(mutex);
    auto& slot = servers[store == StoreKind::Database ? 1 : 0];
    if (!slot) {
        DevServerOptions options;
        // Port 0 lets the system pick a free one; clients ask the running server for the actual
        // number.
        options.port = 0;
        options.dataDir = std::filesystem::temp_directory_path() / ("lumiray-bench-" + std::to_string(::getpid()));
        options.store = store;
        if (store == StoreKind::Database) {
            // The database of scripts/with-mariadb, with the server's tables.
            const std::string socket = Env("LUMIRAY_TEST_MARIADB_SOCKET");
            const std::string base = "Socket=" + socket + ";Uid=" + Env("LUMIRAY_TEST_MARIADB_USER") + ";Pwd=" +
                                     Env("LUMIRAY_TEST_MARIADB_PASSWORD");
            // The settings name no database yet, because it may not exist until the next statement
            // has run.
            auto admin = platform::db::Connection::Open(*platform::db::ConnectionSettings::Parse(base));
            if (!admin) return nullptr;
            admin->Execute(platform::db::Command("CREATE DATABASE IF NOT EXISTS `lumiray_bench`"));
            admin->Execute(platform::db::Command(
                "CREATE TABLE IF NOT EXISTS `lumiray_bench`.`question_tbl` (`id` BIGINT AUTO_INCREMENT PRIMARY KEY, "
                "`create_dt` DATETIME NULL, `update_dt` DATETIME NULL, `name` VARCHAR(255) NOT NULL, `idea` TEXT NOT NULL, "
                "`category` INT NOT NULL)"));
            options.connectionString = base + ";Database=lumiray_bench";
        }
        slot = std::make_unique<DevServer>(options);
        std::string error;
        if (!slot->Start(error)) {
            // An empty slot makes the next caller try again and not receive a server that never
            // started.
            slot.reset();
            return nullptr;
        }
    }
    // The static slot keeps ownership, so callers must not delete the pointer.
    return slot.get();
}

void NewsDocument(benchmark::State& state) {
    DevServer* server = Server(StoreKind::File);
    if (!server) return state.SkipWithError("the server did not start");
    httplib::Client client("127.0.0.1", server->port());
    client.set_keep_alive(true);
    // Sends small requests at once and does not let the system hold them back to join them with
    // later data.
    client.set_tcp_nodelay(true);
    for (auto _ : state) {
        auto res = client.Get("/news-server/lumiray/index.html");
        if (!res || res->status != 200) return state.SkipWithError("no answer");
        benchmark::DoNotOptimize(res->body.size());
    }
    // Each thread reports its own iterations and the library adds them up, which gives the total
    // requests per second.
    state.SetItemsProcessed(state.iterations());
}
// The threads spend much of their time waiting on sockets, so the rate is taken from wall time and
// not from CPU time.
BENCHMARK(NewsDocument)->Threads(8)->UseRealTime()->MinTime(2.0);

void Question(benchmark::State& state, StoreKind store) {
    // Tested before Server is called, so a run without the database makes no attempt to connect.
    if (store == StoreKind::Database && Env("LUMIRAY_TEST_MARIADB_SOCKET").empty())
        return state.SkipWithError("needs scripts/with-mariadb");
    DevServer* server = Server(store);
    if (!server) return state.SkipWithError("the server did not start");
    httplib::Client client("127.0.0.1", server->port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string body = "name=Budi&idea=Apa%20yang%20punya%20kaki%20tapi%20tidak%20bisa%20berjalan%3F&category=3";
    for (auto _ : state) {
        auto res = client.Post("/submitForm.php", body, "application/x-www-form-urlencoded");
        if (!res || res->status != 200) return state.SkipWithError("the question was not stored");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(Question, file, StoreKind::File)->Threads(8)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(Question, mariadb, StoreKind::Database)->Threads(8)->UseRealTime()->MinTime(2.0);

void ParseNews100(benchmark::State& state) {
    std::string doc = "{\"news\":[";
    for (int i = 0; i < 100; ++i) {
        if (i) doc += ",";
        // The pages vary in a fixed pattern. Type 2 goes to i = 2, 7, 12 and so on, 20 of the 100,
        // and a link to every third page from 0, which makes 34. The slashes in the URLs are
        // written as \/, so the parser has escapes to undo.
        doc += "{\"id\":" + std::to_string(1000 + i) + ",\"type\":" + std::to_string(i % 5 == 2 ? 2 : 1) +
               ",\"image_url\":\"http:\\/\\/127.0.0.1:8780\\/news-server\\/lumiray\\/images\\/page-" + std::to_string(i) +
               ".png\",\"link_url_android\":\"" + (i % 3 ? "" : "market://details?id=id.orvex.lumiray") + "\"}";
    }
    doc += "]}";
    std::string error;
    for (auto _ : state) {
        auto pages = Orvex::Lumiray::Feed::ParseNews(doc, error);
        // The count is checked too, so a parser that dropped pages could not pass as a faster one.
        if (!pages || pages->size() != 100) return state.SkipWithError("the document did not parse");
        benchmark::DoNotOptimize(pages->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(doc.size()));
}
BENCHMARK(ParseNews100);

}  // namespace
