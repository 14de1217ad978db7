// Error codes of the backend's core layer, carried in ServerResponseMessage::ErrorCode.
#pragma once

namespace OrvexStudio::Vexa::Core {

struct MessageErrorCode {
    static constexpr int ERROR_CODE_INSUFFICIENT_PARAM = 1000;
    static constexpr int ERROR_CODE_OUTDATED_VERSION = 1001;
    static constexpr int ERROR_CODE_INVALID_CHECKSUM = 1002;
    static constexpr int ERROR_CODE_INVALID_REQUEST_ID = 1003;
    static constexpr int ERROR_CODE_DECYPTION_FAILED = 1004;
    static constexpr int ERROR_FAIL_TO_DECRYPT_MESSAGE = 1005;
    static constexpr int ERROR_INTERNAL_SERVER_ERROR = 9999;
};

}  // namespace OrvexStudio::Vexa::Core
