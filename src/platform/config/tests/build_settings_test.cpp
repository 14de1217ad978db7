/*
 * Checks how build settings are looked up, cached, overridden and reported when something is
 * wrong. The fixture points the resource root at a throwaway folder whose Config files are good,
 * broken or not an object, and puts the old root back afterwards. A dotted path names the file
 * first and then the members inside it, so good.server.url is read from Config/good.json. Files
 * and overrides are held in process-wide state, so SetUp and TearDown both reload and clear them.
 */
#include "platform/config/build_settings.h"

#include "platform/core/log.h"
#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::BuildSettings;

namespace {

// A throwaway assets folder with a few Config files.
class BuildSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder.
        _root = fs::path(LUMIRAY_BINARY_DIR) / ("config-test-" + std::to_string(::getpid()));
        fs::create_directories(_root / "Config");
        Write("good.json", R"({"name": "Lumiray", "count": 7, "ratio": 0.5, "on": true,
                               "server": {"url": "http://127.0.0.1:1", "deep": {"x": 3}}})");
        Write("broken.json", R"({"secret": "TOPSECRETVALUE", oops})");
        // The bare word oops makes this invalid JSON, with a recognisable value in front of it to
        // search the log for.
        Write("list.json", "[1, 2]");
        _oldRoot = platform::Resources::Root();
        platform::Resources::SetRoot(_root);
        // Comes after SetRoot: files read earlier under another root could otherwise still be
        // answered from memory.
        BuildSettings::Reload();
        BuildSettings::ClearOverrides();
    }
    void TearDown() override {
        platform::Resources::SetRoot(_oldRoot);
        BuildSettings::Reload();
        BuildSettings::ClearOverrides();
        fs::remove_all(_root);
    }
    // The temporary stream is closed at the end of the statement, so the text is written out
    // before the next read.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_root / "Config" / name) << text; }

    fs::path _root, _oldRoot;
};

}  // namespace

TEST_F(BuildSettingsTest, ReadsTypedValuesByDottedPath) {
    EXPECT_EQ(BuildSettings::String("good.name"), "Lumiray");
    EXPECT_EQ(BuildSettings::String("good.server.url"), "http://127.0.0.1:1");
    EXPECT_EQ(BuildSettings::Int("good.count"), 7);
    EXPECT_EQ(BuildSettings::Int("good.server.deep.x"), 3);
    EXPECT_DOUBLE_EQ(BuildSettings::Double("good.ratio"), 0.5);
    EXPECT_DOUBLE_EQ(BuildSettings::Double("good.count"), 7.0);
    EXPECT_TRUE(BuildSettings::Bool("good.on"));
}

TEST_F(BuildSettingsTest, MissingOrMistypedValuesGiveTheDefaultWithOneLine) {
    platform::LogCapture log;
    EXPECT_EQ(BuildSettings::String("good.absent", "fallback"), "fallback");
    EXPECT_EQ(BuildSettings::String("good.absent", "fallback"), "fallback");
    // Two reads of the same absent key, one line.
    EXPECT_EQ(log.Count("no value for good.absent"), 1);
    EXPECT_EQ(BuildSettings::Int("good.name", 5), 5);
    EXPECT_TRUE(log.Contains("good.name is not an integer"));
    EXPECT_FALSE(log.Contains("Lumiray"));
    EXPECT_EQ(BuildSettings::String("good.server", "x"), "x");   // an object, not a string
    EXPECT_EQ(BuildSettings::Int("good.name.deeper", 9), 9);     // a path through a string
    EXPECT_EQ(BuildSettings::String("nodot", "d"), "d");
}

TEST_F(BuildSettingsTest, BrokenOrMissingFilesAreReportedOnceWithoutTheirContent) {
    platform::LogCapture log;
    EXPECT_EQ(BuildSettings::String("broken.secret", "d"), "d");
    EXPECT_EQ(BuildSettings::String("broken.other", "d"), "d");
    EXPECT_EQ(log.Count("Config/broken.json is not valid JSON"), 1);
    EXPECT_EQ(BuildSettings::Int("missing.x", 4), 4);
    EXPECT_EQ(log.Count("cannot read Config/missing.json"), 1);
    EXPECT_EQ(BuildSettings::Int("list.x", 4), 4);
    EXPECT_TRUE(log.Contains("Config/list.json does not hold a JSON object"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("TOPSECRET"), std::string::npos) << line.text;
}

TEST_F(BuildSettingsTest, OverridesWinUntilCleared) {
    BuildSettings::Override("good.name", "\"Other\"");
    // No Config/absent.json exists; an override needs no file behind it.
    BuildSettings::Override("absent.flag", "true");
    EXPECT_EQ(BuildSettings::String("good.name"), "Other");
    EXPECT_TRUE(BuildSettings::Bool("absent.flag"));
    {
        platform::LogCapture log;
        // Not JSON: the override is refused with a log line and the file's 7 still shows through.
        BuildSettings::Override("good.count", "not json");
        EXPECT_TRUE(log.Contains("override of good.count is not a JSON value"));
        EXPECT_EQ(BuildSettings::Int("good.count"), 7);
    }
    BuildSettings::ClearOverrides();
    EXPECT_EQ(BuildSettings::String("good.name"), "Lumiray");
}

TEST_F(BuildSettingsTest, ReloadPicksUpAChangedFile) {
    EXPECT_EQ(BuildSettings::Int("good.count"), 7);
    Write("good.json", R"({"count": 8})");
    // The file now says 8, but it was read once already and stays cached until Reload.
    EXPECT_EQ(BuildSettings::Int("good.count"), 7);
    BuildSettings::Reload();
    EXPECT_EQ(BuildSettings::Int("good.count"), 8);
}
