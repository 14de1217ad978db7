// Every stored setting of the game with its store and default, for the code that reads and
// writes its own rows. PlayerData's key properties are these names.
#pragma once

namespace Orvex::Lumiray::Data::StoredKeys {

// ---- protected store
inline constexpr const char* energy = "lumiray energy";                 // int, 5
inline constexpr const char* coin = "lumiray coin";                     // int, 500
inline constexpr const char* currentLevel = "lumiray current level";    // int, 0
inline constexpr const char* levelPackagePrefix = "level package-";     // + list position: int, 0 (1 = cleared)
inline constexpr const char* achievementPrefix = "achievement-";        // + list position: int, 0 (1 = reported)
inline constexpr const char* shareLevelToday = "lumiray share level today";  // int, 0
inline constexpr const char* lastShareLevel = "lumiray last share level";   // date-time text, absent = never
inline constexpr const char* lastLogin = "lumiray lastlogin";           // date-time text, absent = first run
inline constexpr const char* highscore = "lumiray highscore";           // int, 0
inline constexpr const char* permittedLogIn = "lumiray permitted log in";  // int, 0
inline constexpr const char* hasToken = "lumiray has token";            // int, 0

// ---- plain store
inline constexpr const char* hintPattern = "lumiray {0} hint";          // {0} = levelName: int, 0
inline constexpr const char* recoveryLeft = "lumiray recovery left";    // float, 300
inline constexpr const char* logIn = "lumiray log in";                  // int, 0
inline constexpr const char* music = "lumiray music";                   // int, 1
inline constexpr const char* sfx = "lumiray sfx";                       // int, 1
inline constexpr const char* aprilMop = "lumiray april mop";            // int, 0
inline constexpr const char* newsPrefix = "tm_news_";                   // + page id: int, 0
// 1 + list position of the package whose run ended with no energy (it starts afresh next time): int, 0
inline constexpr const char* energyRestart = "lumiray energy restart";

inline constexpr int defaultEnergy = 5;
inline constexpr int defaultCoin = 500;
inline constexpr float defaultRecoveryLeft = 300.0f;
inline constexpr int defaultMusic = 1;
inline constexpr int defaultSfx = 1;

}  // namespace Orvex::Lumiray::Data::StoredKeys
