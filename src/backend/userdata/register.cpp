#include "backend/userdata/register.h"

#include "backend/userdata/user_data_controller.h"
#include "backend/userdata/vexa_user_data_example.h"
#include "platform/core/registry.h"

namespace OrvexStudio::Vexa::UserData::Drive {

void RegisterUserDataLibrary(platform::AppSetup& app) {
    VexaUserDataExample::Register(platform::TypeRegistry::Instance());
    // The key the last registration was sent with.
    app.OnReset([] { Assets::OrvexStudio::VexaUserDataCore::UserDataController::GameKey.clear(); });
}

}  // namespace OrvexStudio::Vexa::UserData::Drive
