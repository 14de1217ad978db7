/*
 * Finds one device's request through a where group of two columns joined by AND, relying on
 * FindOne to limit the result to one row.
 */
#include "serverdata/device_request_repository.h"

namespace OrvexStudio::Vexa::Core::Repository {

std::optional<Models::DeviceRequestModel> DeviceRequestRepository::GetByRequestId(const std::string& deviceId,
                                                                                  const std::string& requestId) {
    FindParam param;
    // Each inner pair starts with a string, so the JSON library builds an object here, not a list
    // of lists.
    param["where"] = {{"device_id", deviceId}, {"request_id", requestId}};
    return FindOne(param);
}

}  // namespace OrvexStudio::Vexa::Core::Repository
