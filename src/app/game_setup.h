// What the app wires together: type registration, the engine's modules for each host, the
// reset of everything process-wide, and the hooks the player-script runner needs. The game,
// the scenario tests, the tools and the benchmarks all set up through this one library
// (lumiray_app_setup). Each library of the game brings its part through its one registration
// function (<folder>/register.h), called once, in the list game_setup.cpp keeps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace lumiray {

// The shipped package list, which --package picks from unless told otherwise.
inline constexpr const char* kShippedPackages = "Data/packages";

struct StartOptions {
    bool headless = false;
    std::string scene;
    int package = 0;  // 0: none chosen
    // The package list --package picks from (a resource path without extension).
    std::string packageList = kShippedPackages;
    // Seeds the game's random source (shuffles, the challenge's draws): a reproducible run.
    std::optional<std::uint32_t> seed;
};

// Registers every component type and enumeration of the engine and the game (once).
void RegisterAllTypes();
// Adds the web, tweens, animation, widget layout, audio and (headless) rendering to an
// engine; the engine orders them by their phases. Headless engines render only on request
// and play sound silently.
void AddEngineModules(platform::Engine& engine, bool headless);
// A headless run must not open browsers, share sheets or the desktop's game-services file:
// it gets the recording doubles.
void UseHeadlessServices();
// Forgets everything the game keeps process-wide (the player store as loaded, the energy
// handler, the long-lived managers, what one scene hands the next), as a fresh process
// starts: tests that run several games in one process call it between them.
void ResetProcessState();
// Loads the process-wide state a fresh start of the app loads (the player store).
void LoadGameState();
// Applies --package before the first scene loads; false with a message when it is invalid.
bool ApplyStartOptions(const StartOptions& options, std::string& error);
// The text a node shows, for expect-text.
std::optional<std::string> TextOf(platform::Node& node);
// Renders the current frame and writes a PNG.
bool Screenshot(platform::Engine& engine, const std::string& path);
// A stored setting as text.
std::optional<std::string> StoredSetting(const std::string& store, const std::string& key);
// The name of the first scene of the game: the start-up scene, which leads on to the menu.
std::string FirstScene();
// Points every server address of the build settings at one root (--server-base).
bool UseServerBase(const std::string& base, std::string& error);
// Removes this game's stored progress and settings from the data folder (--reset-progress);
// returns the files removed.
std::vector<std::filesystem::path> ResetProgress();
// The text a node itself shows while a player can see it (active, not transparent, on the
// canvas), for tap-text and expect-visible.
std::optional<std::string> VisibleTextOf(platform::Node& node);
// Whether the control a tap on node reaches takes taps (its nearest control is interactable).
bool IsInteractable(platform::Node& node);

}  // namespace lumiray
