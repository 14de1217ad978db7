/*
 * Shares a picture on the desktop by copying it under a free name with its message beside it, and
 * holds the one share service of the process. Get fills an empty slot with the build's default,
 * browser or desktop, so its callers need no null check. The desktop Share checks the picture,
 * copies it, writes the message, and only then remembers the copy, logs it and opens the folder. A
 * failure before that point returns false and leaves the earlier remembered copy in place.
 */
#include "platform/system/share_service.h"

#include <ctime>
#include <fstream>

#include "platform/core/data_dir.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#if defined(__EMSCRIPTEN__)
#include "platform/system/web_services.h"
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so Get and Set also work while other files'
// statics are being initialised.
std::unique_ptr<ShareService>& Installed() {
    static std::unique_ptr<ShareService> service;
    return service;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

ShareService& ShareService::Get() {
    auto& installed = Installed();
#if defined(__EMSCRIPTEN__)
    if (!installed) installed = std::make_unique<WebShareService>();
#else
    if (!installed) installed = std::make_unique<DesktopShareService>();
#endif
    return *installed;
}

// The replaced service is destroyed here, so a reference obtained from Get must not be kept across
// a call to Set.
void ShareService::Set(std::unique_ptr<ShareService> service) { Installed() = std::move(service); }

DesktopShareService::DesktopShareService(bool openPicture, std::string opener, Launcher launcher)
    : _openPicture(openPicture),
      _opener(std::move(opener)),
      _launcher(launcher ? std::move(launcher) : Launcher(SpawnDetached)) {}

bool DesktopShareService::Share(const ShareRequest& request) {
    std::error_code ec;
    if (!fs::is_regular_file(request.picture, ec)) {
        Log::Warning("Share: no picture at " + request.picture.string() + "; nothing is shared");
        return false;
    }
    const fs::path folder = fs::absolute(DataDir() / "Shared", ec);
    fs::create_directories(folder, ec);

    const std::string stem = request.picture.stem().string() + "-" + UtcStamp();
    const std::string ext = request.picture.extension().string();
    fs::path target;
    // For a stem S and a .png picture the names tried are S.png, S-1.png and so on up to
    // S-999.png. With copy_options::none an existing file is refused, so the copy itself tests
    // whether the name is free.
    for (int n = 0; n < 1000; ++n) {
        target = folder / (n == 0 ? stem + ext : Format("{0}-{1}{2}", stem, n, ext));
        ec.clear();
        if (fs::copy_file(request.picture, target, fs::copy_options::none, ec)) break;
        target.clear();
        // Only a taken name is worth another try; after any other error the empty target reports
        // the failure below.
        if (ec != std::errc::file_exists) break;
    }
    if (target.empty()) {
        Log::Warning("Share: cannot copy " + request.picture.string() + " into " + folder.string() +
                     (ec ? ": " + ec.message() : std::string()));
        return false;
    }
    fs::path textFile = target;
    textFile.replace_extension(".txt");
    {
        std::ofstream out(textFile, std::ios::binary);
        out << request.title << '\n' << request.text << '\n';
        // Flushing brings buffered write errors out before the stream is tested.
        out.flush();
        if (!out) {
            Log::Warning("Share: cannot write the message beside the picture at " + textFile.string() +
                         "; nothing is shared");
            out.close();
            fs::remove(textFile, ec);
            fs::remove(target, ec);
            return false;
        }
    }

    _lastShared = target;
    Log::Info(Format("Shared picture {0} (\"{1}\"): {2}", target.string(), request.title, request.text));
    // The share is already complete here, so an opener that fails to start is only logged.
    if (_openPicture) {
        std::string error;
        if (!_launcher({_opener, folder.string()}, error)) Log::Warning("Share: cannot open the Shared folder: " + error);
    }
    return true;
}

}  // namespace platform
