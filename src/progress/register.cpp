#include "progress/register.h"

#include <memory>

#include "progress/player_data.h"
#include "progress/save_notice.h"

namespace Orvex::Lumiray::Data {

void RegisterProgressLibrary(platform::AppSetup& app) {
    // Above every scene: the notice that progress cannot be saved, or can again.
    app.AddModules([](platform::Engine& engine, bool) { engine.AddModule(std::make_unique<SaveNotice>()); });
    app.OnReset(&PlayerData::ResetProcessState);
}

}  // namespace Orvex::Lumiray::Data
