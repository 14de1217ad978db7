// lumiray-server: the studio's development server (see dev_server.h for what it serves).
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "server/dev_server.h"

namespace {

// Goes to stdout for --help and to stderr after a missing value or an unknown option. The defaults
// named here are plain text, so a change to those in DevServerOptions or main must be repeated
// here.
const char* kHelp = R"(Usage: lumiray-server [options]

Serves the version file, the news, the more-games list, the question form and the
user-data service from the shipped content, on loopback.

Options:
  --port N            listen on port N (default 8780); 0 picks a free port
  --host ADDR         listen on this address (default 127.0.0.1)
  --content DIR       the content folder (default: the shipped server/content)
  --data-dir DIR      where received questions and players are kept
                      (default: server-data beside this program, build/server-data)
  --settings FILE     the settings file (default: the shipped server/settings.json)
  --web-dir DIR       the browser build served at /play/ (default: build/web, scripts/build web)
  --store file|database
                      keep questions in DIR/questions.jsonl (default) or in MariaDB
                      through the connection string of the settings
  --help              this text

Environment:
  LUMIRAY_SERVER_CONNECTION_STRING   replaces the settings' connection string

Once listening it prints one line "lumiray-server listening on http://HOST:PORT".
)";

}  // namespace

// Exit codes: 0 after help or a normal stop, 1 when Bind fails, 2 for a bad command line.
int main(int argc, char** argv) {
    Lumiray::Server::DevServerOptions options;
    std::error_code ec;
    // Ties the data folder to the program's place rather than the working folder. If the link
    // cannot be read, the relative default of DevServerOptions stays.
    if (auto self = std::filesystem::read_symlink("/proc/self/exe", ec); !ec) options.dataDir = self.parent_path() / "server-data";
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own step then passes it: for "--port 0" i goes
        // from 0 to 1 here and to 2 in the loop. The reference a still names the option. The
        // returned pointer stays valid because args is not changed after it is built. Null means
        // the message is already printed.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "%s needs a value\n\n%s", a.c_str(), kHelp);
                return nullptr;
            }
            return &args[++i];
        };
        const std::string* v = nullptr;
        if (a == "--help" || a == "-h") {
            std::printf("%s", kHelp);
            return 0;
        } else if (a == "--port") {
            if (!(v = value())) return 2;
            char* end = nullptr;
            long port = std::strtol(v->c_str(), &end, 10);
            // The empty test is needed because strtol reads "" as 0 with *end at the terminator,
            // which would pass for a free port. "80x" fails on *end, and a number too large for
            // long comes back as LONG_MAX, above the range.
            if (v->empty() || *end || port < 0 || port > 65535) {
                std::fprintf(stderr, "--port takes a number from 0 to 65535\n");
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (a == "--host") {
            if (!(v = value())) return 2;
            options.host = *v;
        } else if (a == "--content") {
            if (!(v = value())) return 2;
            options.contentDir = *v;
        } else if (a == "--data-dir") {
            if (!(v = value())) return 2;
            options.dataDir = *v;
        } else if (a == "--web-dir") {
            if (!(v = value())) return 2;
            options.webDir = *v;
        } else if (a == "--settings") {
            if (!(v = value())) return 2;
            options.settingsFile = *v;
        } else if (a == "--store") {
            if (!(v = value())) return 2;
            if (*v == "file") options.store = Lumiray::Server::StoreKind::File;
            else if (*v == "database") options.store = Lumiray::Server::StoreKind::Database;
            else {
                std::fprintf(stderr, "--store takes file or database\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "unknown option %s\n\n%s", a.c_str(), kHelp);
            return 2;
        }
    }
    // Read after the options and handed to Bind, where it replaces the string from the settings
    // file. A variable that is set but empty is ignored.
    if (const char* cs = std::getenv("LUMIRAY_SERVER_CONNECTION_STRING"); cs && *cs) options.connectionString = cs;

    // SIGINT and SIGTERM are taken by one waiting thread, so the server stops outside a
    // signal handler; every thread started from here on inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before the first thread starts: a signal delivered to a thread that does not
    // block it would end the process by its default action instead of waiting for sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Lumiray::Server::DevServer server(options);
    std::string error;
    if (!server.Bind(error)) {
        std::fprintf(stderr, "lumiray-server: %s\n", error.c_str());
        return 1;
    }
    std::thread([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    }).detach();
    // Printed only after Bind, so the address shows the real port even for --port 0, and the
    // socket already queues connections until Serve accepts them.
    std::printf("lumiray-server listening on %s (questions: %s)\n", server.baseUrl().c_str(),
                server.questions().Describe().c_str());
    // Into a pipe or file stdout is buffered in full, and Serve blocks next, so without the flush
    // a script waiting for this line would not see it.
    std::fflush(stdout);
    server.Serve();
    return 0;
}
