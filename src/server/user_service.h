// The user-data service of the development server: registration of a player by a Google or
// Facebook token. A request is the client's encrypted envelope {"EncryptedData": "..."};
// the server decrypts it with the shared key, checks the checksum, the version, the game's
// id and key, refuses a request id it has seen before for that device (the device request
// ledger) or one stamped too far from now, and records the player. Every refusal is an
// answer {"IsSuccess": false, "ErrorCode": N} with status 200, as the client reads it.
// Thread-safe.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "serverdata/base_model.h"
#include "server/server_settings.h"

namespace Lumiray::Server {

// The requests devices have made: Claim is true the first time a (device, request id) pair
// is seen and false for every replay.
class RequestLedger {
public:
    virtual ~RequestLedger() = default;
    virtual bool Claim(const std::string& deviceId, const std::string& requestId) = 0;
};

// In memory, for a server without a database.
class MemoryRequestLedger : public RequestLedger {
public:
    bool Claim(const std::string& deviceId, const std::string& requestId) override;

private:
    std::mutex _mutex;
    std::set<std::pair<std::string, std::string>> _seen;
};

// device_request_tbl through DeviceRequestRepository (one per worker thread); the table's
// unique key on (device_id, request_id) settles two copies arriving at once.
class DatabaseRequestLedger : public RequestLedger {
public:
    bool Claim(const std::string& deviceId, const std::string& requestId) override;
};

// One registered player. The token itself is not kept: only its SHA-256, enough to know a
// returning player.
class PlayerModel : public OrvexStudio::Vexa::Core::Models::BaseModel {
public:
    std::int64_t GameId = 0;
    std::string Provider;   // "google" or "facebook"
    std::string TokenHash;  // hex SHA-256 of the token

    static void RegisterColumns(OrvexStudio::Vexa::Core::Attributes::DbFields<PlayerModel>& fields);
};

class PlayerStore {
public:
    virtual ~PlayerStore() = default;
    virtual bool Save(PlayerModel& player) = 0;
};

class JsonLinesPlayerStore : public PlayerStore {
public:
    explicit JsonLinesPlayerStore(std::filesystem::path file) : _file(std::move(file)) {}
    bool Save(PlayerModel& player) override;

private:
    std::filesystem::path _file;
    std::mutex _mutex;
};

class DatabasePlayerStore : public PlayerStore {
public:
    bool Save(PlayerModel& player) override;
    static constexpr const char* kTable = "player_tbl";
};

enum class TokenKind { Google, Facebook };

class UserService {
public:
    UserService(ServerSettings settings, std::unique_ptr<RequestLedger> ledger, std::unique_ptr<PlayerStore> players,
                std::function<std::time_t()> clock = [] { return std::time(nullptr); });

    // The answer body (a ServerResponseMessage as JSON) for one registration request body.
    std::string Register(TokenKind kind, const std::string& body);

    // The local time a request id ("yyyyMMddHHmmss-NNNNN-NNNNN-NNNNN") was made, or nullopt
    // when it is not of that form.
    static std::optional<std::time_t> RequestTime(const std::string& requestId);

private:
    int Check(TokenKind kind, const std::string& body, PlayerModel& player);

    ServerSettings _settings;
    std::unique_ptr<RequestLedger> _ledger;
    std::unique_ptr<PlayerStore> _players;
    std::function<std::time_t()> _clock;
};

}  // namespace Lumiray::Server
