// Error codes of the user-data server, carried in ServerResponseMessage::ErrorCode.
#pragma once

namespace OrvexStudio::Vexa::UserData::Core {

struct MessageErrorCode {
    static constexpr int ERROR_CODE_GAME_INVALID_ID = 5000;
    static constexpr int ERROR_CODE_GAME_INVALID_KEY = 5001;
    static constexpr int ERROR_CODE_GAME_NOT_SUPPORT_FB = 5002;
    static constexpr int ERROR_CODE_FB_QUERY_ERROR = 5003;
};

}  // namespace OrvexStudio::Vexa::UserData::Core
