// DeviceRequestRepository: the requests devices have made, in device_request_tbl.
#pragma once

#include <optional>
#include <string>

#include "serverdata/base_repository.h"
#include "serverdata/device_request_model.h"

namespace OrvexStudio::Vexa::Core::Repository {

class DeviceRequestRepository : public BaseRepository<Models::DeviceRequestModel> {
public:
    DeviceRequestRepository() : BaseRepository("device_request_tbl") {}

    // The request of that device with that request id, or none.
    std::optional<Models::DeviceRequestModel> GetByRequestId(const std::string& deviceId, const std::string& requestId);
};

}  // namespace OrvexStudio::Vexa::Core::Repository
