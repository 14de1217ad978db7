// One Set of each store (an atomic replace with fsync), a purchase across both, and one reopen (read, parse and, for
// the protected store, authenticate every entry), with about the game's own number of keys,
// in a folder of the file system under test: $LUMIRAY_BENCH_DIR, else the system's
// temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/format.h"
#include "platform/core/data_dir.h"
#include "platform/store/protected_store.h"
#include "platform/store/settings.h"
#include "platform/store/settings_store.h"
#include "platform/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A bench folder under $LUMIRAY_BENCH_DIR when that is set, else the temporary folder.
class Folder : public platform::testing::TempFolder {
public:
    Folder() : TempFolder("bench", Base()) {}

private:
    static fs::path Base() {
        const char* base = std::getenv("LUMIRAY_BENCH_DIR");
        return (base && *base) ? fs::path(base) : fs::temp_directory_path();
    }
};

constexpr int kKeys = 30;

template <typename Store>
void Fill(Store& store) {
    for (int i = 0; i < kKeys; ++i) store.SetInt(platform::Format("level package-{0}", i), i % 2);
    store.SetString("lumiray lastlogin", "3/14/2025 7:05:09 PM");
}

void PlainSetInt(benchmark::State& state) {
    Folder folder;
    platform::SettingsStore store(folder.path() / "settings.json");
    Fill(store);
    int value = 0;
    for (auto _ : state) store.SetInt("lumiray coin", ++value);
}
BENCHMARK(PlainSetInt)->Unit(benchmark::kMicrosecond);

void ProtectedSetInt(benchmark::State& state) {
    Folder folder;
    platform::ProtectedStore store(folder.path() / "protected.json", "bench secret");
    Fill(store);
    int value = 0;
    for (auto _ : state) store.SetInt("lumiray coin", ++value);
}
BENCHMARK(ProtectedSetInt)->Unit(benchmark::kMicrosecond);

// A purchase that changes both process-wide stores (coins and a hint flag): the journal, both
// files and the journal's removal, against ProtectedSetInt's one file.
void PurchaseAcrossBothStores(benchmark::State& state) {
    Folder folder;
    platform::SetDataDir(folder.path());
    platform::Settings::SetProtectedSecret("bench secret");
    platform::Settings::Reopen();
    Fill(platform::Settings::Protected());
    int value = 0;
    for (auto _ : state) {
        platform::SettingsGroup purchase;
        platform::Settings::Protected().SetInt("lumiray coin", ++value);
        platform::Settings::Plain().SetInt(platform::Format("lumiray level {0} hint", value), 1);
    }
}
BENCHMARK(PurchaseAcrossBothStores)->Unit(benchmark::kMicrosecond);

void ProtectedSetSameValue(benchmark::State& state) {
    Folder folder;
    platform::ProtectedStore store(folder.path() / "protected.json", "bench secret");
    Fill(store);
    store.SetInt("lumiray coin", 500);
    for (auto _ : state) store.SetInt("lumiray coin", 500);  // no write: the value is unchanged
}
BENCHMARK(ProtectedSetSameValue)->Unit(benchmark::kMicrosecond);

void ProtectedGetInt(benchmark::State& state) {
    Folder folder;
    platform::ProtectedStore store(folder.path() / "protected.json", "bench secret");
    Fill(store);
    store.SetInt("lumiray highscore", 1234);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("lumiray highscore"));
}
BENCHMARK(ProtectedGetInt)->Unit(benchmark::kMicrosecond);

void PlainReopen(benchmark::State& state) {
    Folder folder;
    const auto file = folder.path() / "settings.json";
    {
        platform::SettingsStore store(file);
        Fill(store);
    }
    for (auto _ : state) {
        platform::SettingsStore store(file);
        benchmark::DoNotOptimize(store.GetInt("level package-3"));
    }
}
BENCHMARK(PlainReopen)->Unit(benchmark::kMicrosecond);

void ProtectedReopen(benchmark::State& state) {
    Folder folder;
    const auto file = folder.path() / "protected.json";
    {
        platform::ProtectedStore store(file, "bench secret");
        Fill(store);
    }
    for (auto _ : state) {
        platform::ProtectedStore store(file, "bench secret");
        benchmark::DoNotOptimize(store.GetInt("level package-3"));
    }
}
BENCHMARK(ProtectedReopen)->Unit(benchmark::kMicrosecond);

}  // namespace
