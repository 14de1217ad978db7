/*
 * Loads the player's progress from the protected store into static fields and writes changes back
 * as they are made. InitPlayerData fills the single values and InitPackageList the clear flags,
 * each with a flag that marks its first run and that ResetProcessState drops. Level, package and
 * logout writes sit in a ProgressCommit, so nested calls reach the disk together, while the
 * highscore, the achievement flags and SetLastLogin are set directly. Clear flags are held twice:
 * in the store by list position and in a map by package id.
 */
#include "progress/player_data.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/store/settings.h"
#include "platform/system/system_services.h"
#include "progress/game_services_link.h"
#include "progress/progress_commit.h"

namespace Orvex::Lumiray::Data {

using platform::Clock;
using platform::DateTime;
using platform::Log;
using platform::Settings;

namespace {
std::string IndexedKey(const char* prefix, int index) { return prefix + std::to_string(index); }

// The screen never sleeps while the game runs.
void KeepScreenAwake() { platform::SystemServices::Get().KeepScreenOn(true); }
}  // namespace

std::string PlayerData::DateTimeText(const DateTime& utc) { return utc.ToString(); }

// The text carries no time zone, so it is read as UTC to match what DateTimeText wrote.
std::optional<DateTime> PlayerData::ParseDateTimeText(const std::string& text) {
    return DateTime::Parse(text, DateTime::Kind::Utc);
}

void PlayerData::InitPlayerData() {
    // Later calls stop here, so the fields are not overwritten from the store and listeners get no
    // second raise.
    if (_isInitiated) return;
    auto& store = Settings::Protected();
    KeepScreenAwake();

    _currentPlayerLevel = store.GetInt(_currentLevelKey, 0);
    _playerCoin = store.GetInt(_currentCoinKey, _initiaCoin);
    // Energy and the share fields are not loaded yet at this point, so a listener can rely only on
    // the balance it is handed.
    coinsChanged.Raise(playerCoin());

    if (store.KeyExists(_lastLoginKey)) {
        const std::string text = store.GetString(_lastLoginKey);
        _lastLogin = ParseDateTimeText(text);
        if (_lastLogin) {
            Log::Info("Last Login: : " + text);
        } else {
            // Unreadable: count from now, so a damaged value grants no time away.
            Log::Warning("Error parsing");
            _lastLogin = Clock::UtcNow();
        }
    } else {
        // Without a stored login the time away starts at zero. Only the field is set; SetLastLogin
        // and OnLogout write the key.
        _lastLogin = Clock::UtcNow();
    }

    _playerEnergy = store.GetInt(_currentEnergyKey, maxEnergy);

    if (store.KeyExists(_lastShareLevelKey)) {
        _lastShareLevel = ParseDateTimeText(store.GetString(_lastShareLevelKey));
        // Unreadable text counts as no share bonus yet (afterShareInDay is then unbounded).
        if (!_lastShareLevel) Log::Warning("Error parsing");
        // The date has to be parsed first, as afterShareInDay reads _lastShareLevel. A bonus 5
        // hours old gives 0 days and keeps the stored count; one 30 hours old gives 1 and starts
        // again from 0.
        _shareLevel = afterShareInDay() < 1 ? store.GetInt(_todayShareKey, 0) : 0;
    } else {
        _shareLevel = 0;
    }
    _isInitiated = true;
}

void PlayerData::InitPackageList(std::vector<LevelPackage>& levelPackageList) {
    auto& store = Settings::Protected();
    // Turns false at the first package that is not cleared and stays so for the rest of the loop.
    // An empty list therefore counts as all clear.
    _isAllClear = true;
    _levelPackageCount = static_cast<int>(levelPackageList.size());
    for (int i = 0; i < _levelPackageCount; ++i) {
        LevelPackage& package = levelPackageList[static_cast<std::size_t>(i)];
        const bool cleared = store.GetInt(IndexedKey(_levelPackageKey, i), 0) != 0;
        if (_isAllClear) _isAllClear = cleared;
        package.SetIsClear(cleared);
        // The id must be settled before it becomes the map key. With duplicate ids the first
        // package's flag stands, because emplace leaves an existing entry alone. Later calls
        // refresh the packages passed in but leave the map as it is.
        if (package.packageId == -1) package.packageId = i;
        if (!_isPackageListInitiated) _packageDictionary.emplace(package.packageId, ClearFlag{cleared});
    }
    _isPackageListInitiated = true;
}

void PlayerData::SetLevel(int level) {
    ProgressCommit commit;
    _currentPlayerLevel = level;
    Settings::Protected().SetInt(_currentLevelKey, level);
}

// Moves on to the level after the finished one, with no upper bound: clearing 3 stores and returns
// 4. The end of a package goes through PackageClear, which sets 0.
int PlayerData::LevelClear(int level) {
    ProgressCommit commit;
    _currentPlayerLevel = level + 1;
    Settings::Protected().SetInt(_currentLevelKey, _currentPlayerLevel);
    return _currentPlayerLevel;
}

void PlayerData::PackageClear(int index) {
    ProgressCommit commit;
    SetLevel(0);
    SetPackageClear(index);
}

void PlayerData::SetPackageClear(int index) {
    ProgressCommit commit;  // the reward and the flag are one change
    auto& store = Settings::Protected();
    const std::string key = IndexedKey(_levelPackageKey, index);
    if (index < static_cast<int>(_packageDictionary.size()) && _packageDictionary.contains(index)) {
        // A reference, so the assignment below changes the map entry and GetPackageClearStatus
        // sees it in the same run. The reward is paid only while the flag is unset; a second call
        // adds nothing to the first 100.
        platform::ProtectedBool& cleared = _packageDictionary[index].value;
        if (!cleared) GetCoin(_packageReward);
        cleared = true;
        store.SetInt(key, 1);
        return;
    }
    // The map was never filled (or has no such id): the stored flag decides the reward.
    if (store.GetInt(key, 0) == 0) GetCoin(_packageReward);
    store.SetInt(key, 1);
    Log::Info("index value is more than dictionary count.");
}

std::vector<int> PlayerData::ClearedPackages() {
    auto& store = Settings::Protected();
    std::vector<int> cleared;
    // _levelPackageCount is -1 until InitPackageList has run, so at least positions 0 to 15 are
    // read. A list of 20 raises the bound to 20.
    for (int i = 0; i < std::max(_levelPackageCount, 16); ++i) {
        if (store.GetInt(IndexedKey(_levelPackageKey, i), 0) == 1) cleared.push_back(i);
    }
    return cleared;
}

bool PlayerData::GetPackageClearStatus(int index) {
    // contains comes first because operator[] would add an entry for an unknown index.
    return _packageDictionary.contains(index) && _packageDictionary[index].value;
}

int PlayerData::currentHighscore() { return Settings::Protected().GetInt(_highscoreKey, 0); }

// With 300 stored, a score of 250 writes nothing and returns 300, while 400 is stored and
// returned.
int PlayerData::SetHighScore(int score) {
    if (currentHighscore() < score) Settings::Protected().SetInt(_highscoreKey, score);
    return std::max(score, currentHighscore());
}

void PlayerData::CheckAchievements() {
    Log::Info("Checking all google play games achievements status...");
    auto& store = Settings::Protected();
    for (int i = 0; i < _levelPackageCount; ++i) {
        // Only cleared packages without a saved achievement go on. The flag is saved in the
        // callback, after the report has completed, so a report that was not made is tried again
        // on the next call. The lambda captures nothing and may run after this loop has ended.
        if (store.GetInt(IndexedKey(_levelPackageKey, i), 0) != 1) continue;
        if (store.GetInt(IndexedKey(_achievementUnlocked, i), 0) != 0) continue;
        if (AchievementReporter* manager = GameServicesLink::instance())
            manager->UnlockAchievements(i, [](int id) { SaveAchievement(id); });
        else
            Log::Info("Play games manager is null!");
    }
}

bool PlayerData::CheckAchievement(int id) {
    return Settings::Protected().GetInt(IndexedKey(_achievementUnlocked, id), 0) == 1;
}

void PlayerData::SaveAchievement(int i) { Settings::Protected().SetInt(IndexedKey(_achievementUnlocked, i), 1); }

void PlayerData::SetLastLogin(const DateTime& utc) {
    _lastLogin = utc;
    Settings::Protected().SetString(_lastLoginKey, DateTimeText(utc));
}

// Moves only the stored login time; the _lastLogin field keeps its value.
void PlayerData::OnLogout() {
    const std::string now = DateTimeText(Clock::UtcNow());
    Log::Info("Save last login: " + now);
    ProgressCommit commit;
    auto& store = Settings::Protected();
    store.SetString(_lastLoginKey, now);
    store.SetInt(_currentCoinKey, _playerCoin);
}

// The values match the initial ones in the class. Both init flags must drop with the data, or
// InitPlayerData would return early and leave energy at -1. Stored settings and the listeners of
// coinsChanged are not touched.
void PlayerData::ResetProcessState() {
    _levelPackageCount = -1;
    _shareLevel = 0;
    _isInitiated = false;
    _isPackageListInitiated = false;
    _currentPlayerLevel = -1;
    _playerEnergy = -1;
    _playerCoin = 0;
    _lastShareLevel.reset();
    _lastLogin.reset();
    _packageDictionary.clear();
    _isAllClear = false;
}

}  // namespace Orvex::Lumiray::Data
