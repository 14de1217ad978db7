/*
 * Handles a player's registration from the encrypted request body to the JSON answer. Register
 * lets Check decrypt and judge the message, saves the player if the code is 0, and answers with
 * that code in every case. Check ends by claiming the request id in a RequestLedger, which is what
 * makes a repeated request fail. Ledger and player store each come in two kinds, one without a
 * database and one with MariaDB, and UserService sees only their interfaces.
 */
#include "server/user_service.h"

#include "backend/core/config.h"
#include "backend/core/message_error_code.h"
#include "backend/core/message_helper.h"
#include "backend/core/server_response_message.h"
#include "backend/core/utilities.h"
#include "backend/userdata/message_error_code.h"
#include "backend/userdata/user_data_messages.h"
#include "platform/crypto/crypto.h"
#include "serverdata/base_repository.h"
#include "serverdata/device_request_repository.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace Lumiray::Server {

namespace Core = OrvexStudio::Vexa::Core;
namespace UserData = OrvexStudio::Vexa::UserData::Core;
using Core::MessageErrorCode;

// emplace reports whether the pair was new, so looking up and recording are one step under the
// lock and two threads cannot both claim it. The pair counts as a whole: two devices may use the
// same request id.
bool MemoryRequestLedger::Claim(const std::string& deviceId, const std::string& requestId) {
    std::lock_guard lock(_mutex);
    return _seen.emplace(deviceId, requestId).second;
}

bool DatabaseRequestLedger::Claim(const std::string& deviceId, const std::string& requestId) {
    // One repository for each thread, made on its first claim, since a repository belongs to one
    // thread at a time; no lock is needed here.
    thread_local Core::Repository::DeviceRequestRepository repository;
    if (repository.GetByRequestId(deviceId, requestId)) return false;
    Core::Models::DeviceRequestModel request;
    request.DeviceId = deviceId;
    request.RequestId = requestId;
    // A failed insert is the unique key refusing a copy that arrived at the same time (or a
    // database fault): either way the request is not taken.
    return repository.Insert(request) != nullptr;
}

void PlayerModel::RegisterColumns(Core::Attributes::DbFields<PlayerModel>& fields) {
    // The base columns have to be registered as well, or rows would be read and written without
    // them.
    BaseModel::RegisterColumns(fields);
    fields.Field("game_id", &PlayerModel::GameId)
        .Field("provider", &PlayerModel::Provider)
        .Field("token_hash", &PlayerModel::TokenHash);
}

bool JsonLinesPlayerStore::Save(PlayerModel& player) {
    // Keeps lines of two threads from mixing in the file.
    std::lock_guard lock(_mutex);
    player.CreateDate = player.UpdateDate = platform::db::DateTime::Now();
    nlohmann::json row = {{"create_dt", player.CreateDate->ToString()},
                          {"game_id", player.GameId},
                          {"provider", player.Provider},
                          {"token_hash", player.TokenHash}};
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << row.dump() << '\n';
    // Written bytes may still sit in the stream's buffer, so a full disk can show up only at the
    // flush; the state is checked after it for that reason.
    out.flush();
    return static_cast<bool>(out);
}

bool DatabasePlayerStore::Save(PlayerModel& player) {
    thread_local Core::Repository::BaseRepository<PlayerModel> repository(kTable);
    return repository.Insert(player) != nullptr;
}

UserService::UserService(ServerSettings settings, std::unique_ptr<RequestLedger> ledger,
                         std::unique_ptr<PlayerStore> players, std::function<std::time_t()> clock)
    : _settings(std::move(settings)), _ledger(std::move(ledger)), _players(std::move(players)), _clock(std::move(clock)) {}

// Reads the local time at the front of a request id, or gives nothing if the shape is wrong. The
// length is 14 digits plus three times a dash and five digits: 14 + 3 * 6 = 32.
std::optional<std::time_t> UserService::RequestTime(const std::string& requestId) {
    // yyyyMMddHHmmss-NNNNN-NNNNN-NNNNN
    if (requestId.size() != 32) return std::nullopt;
    for (std::size_t i = 0; i < requestId.size(); ++i) {
        // The dashes follow from the group lengths: after 14 digits, then every sixth place, so
        // 14, 20 and 26.
        const bool dash = i == 14 || i == 20 || i == 26;
        if (dash ? requestId[i] != '-' : (requestId[i] < '0' || requestId[i] > '9')) return std::nullopt;
    }
    // The loop above has made sure that these are digits, so atoi cannot meet anything else.
    auto number = [&](std::size_t at, std::size_t length) { return std::atoi(requestId.substr(at, length).c_str()); };
    std::tm t{};
    // tm counts years from 1900 and months from 0: "20261225" gives tm_year 126 and tm_mon 11.
    t.tm_year = number(0, 4) - 1900;
    t.tm_mon = number(4, 2) - 1;
    t.tm_mday = number(6, 2);
    t.tm_hour = number(8, 2);
    t.tm_min = number(10, 2);
    t.tm_sec = number(12, 2);
    // Lets mktime work out whether summer time applied at that moment; 0 would shift summer stamps
    // by an hour.
    t.tm_isdst = -1;
    // mktime does not refuse such values but carries them over, so month 13 would quietly become
    // January of the next year. A month of "00" gives -1 here. Second 60 is let through as a leap
    // second.
    if (t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 60)
        return std::nullopt;
    std::time_t when = std::mktime(&t);
    if (when == static_cast<std::time_t>(-1)) return std::nullopt;
    return when;
}

namespace {

// Looks at all the characters even after a difference, so for texts of equal length the time taken
// does not tell where they first differ.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Unpacks a body in three steps: JSON envelope, decrypted text, message. Each step has its own
// error code, and error is set whenever nothing is returned; on success it is left alone.
template <typename Message>
std::optional<Message> Open(const std::string& body, int& error) {
    auto envelope = Core::MessageJson::Parse<Core::Messages::OrvexEncryptedMessage>(body);
    if (!envelope || envelope->EncryptedData.empty()) {
        error = MessageErrorCode::ERROR_CODE_INSUFFICIENT_PARAM;
        return std::nullopt;
    }
    auto text = Core::MessageHelper::DecryptText(*envelope);
    if (!text) {
        error = MessageErrorCode::ERROR_CODE_DECYPTION_FAILED;
        return std::nullopt;
    }
    auto message = Core::MessageJson::Parse<Message>(*text);
    if (!message) error = MessageErrorCode::ERROR_FAIL_TO_DECRYPT_MESSAGE;
    return message;
}

}  // namespace

int UserService::Check(TokenKind kind, const std::string& body, PlayerModel& player) {
    int error = 0;
    // Will point into google or facebook below. Both are declared out here so that the message
    // still exists after the if and the shared checks can use it.
    UserData::Messages::BaseUserDataMessage* base = nullptr;
    std::optional<UserData::Messages::RegUserGoogleMessage> google;
    std::optional<UserData::Messages::RegUserFBMessage> facebook;
    std::string token;
    if (kind == TokenKind::Google) {
        google = Open<UserData::Messages::RegUserGoogleMessage>(body, error);
        if (!google) return error;
        base = &*google;
        token = google->GoogleUserToken;
    } else {
        facebook = Open<UserData::Messages::RegUserFBMessage>(body, error);
        if (!facebook) return error;
        base = &*facebook;
        token = facebook->FbUserToken;
    }
    if (base->RequestId.empty() || base->Checksum.empty() || token.empty())
        return MessageErrorCode::ERROR_CODE_INSUFFICIENT_PARAM;
    // The checksum is worked out again from the message's own content, so a field changed after
    // wrapping no longer fits it.
    if (!SameText(Core::Utils::Utilities::GetChecksum(base->GetConcatenatedContent()), base->Checksum))
        return MessageErrorCode::ERROR_CODE_INVALID_CHECKSUM;
    // The small tolerance lets a version equal to the minimum pass even if rounding left it a hair
    // below.
    if (base->Version + 1e-6f < Core::Config::AndroidMinimumVersion) return MessageErrorCode::ERROR_CODE_OUTDATED_VERSION;
    auto made = RequestTime(base->RequestId);
    // The absolute difference refuses ids from the future as well as old ones: with 600 seconds,
    // 600 either way passes and 601 does not.
    if (!made || std::abs(std::difftime(_clock(), *made)) > _settings.staleRequestSeconds)
        return MessageErrorCode::ERROR_CODE_INVALID_REQUEST_ID;
    if (base->GameId != _settings.gameId) return UserData::MessageErrorCode::ERROR_CODE_GAME_INVALID_ID;
    if (!SameText(base->GameAPIKey, _settings.apiKey)) return UserData::MessageErrorCode::ERROR_CODE_GAME_INVALID_KEY;
    // Last of the checks, so a refused request does not use up its id.
    if (!_ledger->Claim(base->EncryptedDeviceId, base->RequestId)) return MessageErrorCode::ERROR_CODE_INVALID_REQUEST_ID;
    // player is filled in only from here on, so a refused request leaves it untouched.
    player.GameId = base->GameId;
    player.Provider = kind == TokenKind::Google ? "google" : "facebook";
    // Only the hash leaves this method: the token itself is never put into player and so cannot
    // reach a store.
    player.TokenHash = platform::crypto::ToHex(platform::crypto::Sha256(token));
    return 0;
}

std::string UserService::Register(TokenKind kind, const std::string& body) {
    PlayerModel player;
    int code = Check(kind, body, player);
    // By now the request id is claimed. If saving fails, sending the same body again gets the
    // answer for a repeated id, so a new attempt needs a new request.
    if (code == 0 && !_players->Save(player)) code = MessageErrorCode::ERROR_INTERNAL_SERVER_ERROR;
    return Core::MessageJson::Write(Core::Messages::ServerResponseMessage(code));
}

}  // namespace Lumiray::Server
