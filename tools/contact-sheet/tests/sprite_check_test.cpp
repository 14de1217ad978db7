// Every sprite must survive the game's SVG rasteriser as drawn. The constructs it renders
// wrongly are caught here: plain-number linear gradients render flat, colour names grey,
// <text> not at all, a shape's own opacity replaces its group's, a missing gradient id
// renders black. And every file must rasterise to a visible picture.
#include "svg_raster.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <regex>
#include <set>
#include <string>

namespace {

const std::filesystem::path kAssets = LUMIRAY_ASSETS_DIR;

// The test for an empty string has to come before back(), which is undefined on one.
bool IsPercent(const char* v) { return v && *v && std::string(v).back() == '%'; }

// Problems in one document, one line each.
std::vector<std::string> Lint(const std::filesystem::path& file) {
    // The two early returns report a single problem, since the later checks need a parsed document
    // with an svg root.
    std::vector<std::string> problems;
    pugi::xml_document doc;
    if (!doc.load_file(file.string().c_str())) return {"not well-formed XML"};
    const pugi::xml_node svg = doc.child("svg");
    if (!svg) return {"no <svg> root"};
    if (!svg.attribute("viewBox")) problems.push_back("root has no viewBox");

    // Ids are gathered before the main pass, so a fill may refer to a gradient defined further
    // down the document.
    std::set<std::string> ids;
    for (auto n : doc.select_nodes("//*[@id]")) ids.insert(n.node().attribute("id").value());

    // The whole value has to match: #FFF, #FFFFFF, none and url(#id) pass, while red, rgb(...) and
    // #FFFFFFFF do not.
    static const std::regex colour(R"(^(#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|none|url\(#([^)]+)\))$)");
    static const std::regex urlRef(R"(url\(#([^)]+)\))");
    for (auto x : doc.select_nodes("//*")) {
        const pugi::xml_node n = x.node();
        const std::string tag = n.name();
        if (tag == "text" || tag == "tspan") problems.push_back("<" + tag + "> is not rendered");
        if (tag == "style" || n.attribute("style")) problems.push_back("<" + tag + "> uses CSS style");
        // The search starts below the group and goes to any depth, so a nested group with its own
        // opacity counts too. Each outer group is reported once, however many descendants match.
        if (tag == "g" && n.attribute("opacity") && n.select_node(".//*[@opacity]"))
            problems.push_back("group opacity over a shape with its own opacity (the shape's wins)");
        // A missing gradientUnits reads as an empty string and so is checked like
        // objectBoundingBox, the SVG default. With userSpaceOnUse plain numbers are accepted, and
        // a coordinate that is not given is skipped.
        if (tag == "linearGradient" && std::string(n.attribute("gradientUnits").value()) != "userSpaceOnUse") {
            for (const char* a : {"x1", "y1", "x2", "y2"})
                if (n.attribute(a) && !IsPercent(n.attribute(a).value()))
                    problems.push_back(std::string("linearGradient ") + n.attribute("id").value() + " " + a +
                                       " is a plain number (renders flat)");
        }
        for (const char* a : {"fill", "stroke", "stop-color"}) {
            const pugi::xml_attribute attr = n.attribute(a);
            if (!attr) continue;
            const std::string v = attr.value();
            std::smatch m;
            // Order matters: the reference is looked up only once the value has a valid form. The
            // second search refills m, so m[1] is then the id alone: "g" for url(#g).
            if (!std::regex_match(v, m, colour)) problems.push_back(std::string(a) + "=\"" + v + "\" is not a hex colour");
            else if (std::regex_search(v, m, urlRef) && !ids.count(m[1].str()))
                problems.push_back(std::string(a) + " refers to missing #" + m[1].str());
        }
    }
    return problems;
}

TEST(SpriteChecks, EverySvgUsesOnlyWhatTheRasteriserDraws) {
    const auto files = sprites::SheetOrder(kAssets);
    // Guards against a wrong assets path: SheetOrder would return an empty list and the loop below
    // would pass without checking anything.
    ASSERT_GT(files.size(), 100u);
    // Failures are added without stopping, so one run lists the problems of all files.
    for (const auto& f : files)
        for (const auto& p : Lint(f)) ADD_FAILURE() << f.filename().string() << ": " << p;
}

TEST(SpriteChecks, EverySvgRasterisesToAVisiblePicture) {
    for (const auto& f : sprites::SheetOrder(kAssets)) {
        std::string error;
        sprites::Surface s = sprites::RenderFitted(f, 128, &error);
        // A sprite that does not load ends the test here, whereas a nearly empty one is only
        // recorded and the loop goes on.
        ASSERT_TRUE(s) << f.filename().string() << " " << error;
        // For a square picture of 128 by 128, 16384 pixels, the limit means at least 33 pixels
        // with some alpha.
        EXPECT_GT(sprites::CoveredShare(s.get()), 0.002) << f.filename().string() << " renders empty";
    }
}

TEST(SpriteChecks, LintCatchesWhatRendersWrong) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lumiray-sprite-lint";
    std::filesystem::create_directories(dir);
    // Each body may break one rule only, because every problem reported for it has to contain the
    // expected text. The gradient case yields four problems, one per coordinate, and all of them
    // say "plain number".
    struct Case { const char* body; const char* expected; } cases[] = {
        {R"x(<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"/><rect fill="url(#g)"/>)x", "plain number"},
        {R"x(<rect fill="red"/>)x", "not a hex colour"},
        {R"x(<text>Hai</text>)x", "not rendered"},
        {R"x(<g opacity="0.5"><rect fill="#FFFFFF" opacity="0.5"/></g>)x", "group opacity"},
        {R"x(<rect fill="url(#nowhere)"/>)x", "missing #nowhere"},
    };
    for (const auto& c : cases) {
        // The same file is rewritten for each case, so it must be closed before Lint reads it.
        const auto file = dir / "case.svg";
        FILE* fh = std::fopen(file.string().c_str(), "w");
        ASSERT_TRUE(fh);
        // The wrapper supplies the root and its viewBox, so those checks add no problems of their
        // own to a case.
        std::fprintf(fh, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">%s</svg>", c.body);
        std::fclose(fh);
        const auto problems = Lint(file);
        ASSERT_FALSE(problems.empty()) << c.body;
        // Checking every message, not just one, also catches a rule that fires where it should
        // not.
        for (const auto& p : problems) EXPECT_NE(p.find(c.expected), std::string::npos) << p;
    }
    std::filesystem::remove_all(dir);
}

// The pictures the scenes are built from; a missing one shows as an empty rectangle in game.
TEST(SpriteChecks, TheSetIsComplete) {
    // Paths are relative to the assets folder and leave out the .svg extension, which the loop
    // adds: "Sprites/coin" is looked up as Sprites/coin.svg.
    const char* required[] = {
        "Sprites/button-primary-normal", "Sprites/button-primary-pressed", "Sprites/button-primary-disabled",
        "Sprites/panel", "Sprites/popup", "Sprites/popup-dialog", "Sprites/coin", "Sprites/energy",
        "Sprites/energy-empty", "Sprites/energy-add", "Sprites/lock", "Sprites/package-open",
        "Sprites/package-locked", "Sprites/challenge", "Sprites/heart", "Sprites/heart-empty",
        "Sprites/timer-bar-back", "Sprites/timer-bar-fill", "Sprites/explosion-1", "Sprites/explosion-6",
        "Sprites/bubble-left", "Sprites/bubble-right", "Sprites/switch-on", "Sprites/switch-off",
        "Sprites/news-frame", "Sprites/page-dot-on", "Sprites/page-dot-off", "Sprites/toggle-on",
        "Sprites/toggle-off", "Sprites/category-normal", "Sprites/category-selected", "Sprites/confetti-1",
        "Sprites/coin-particle", "Sprites/app-icon", "Sprites/icon-video", "Sprites/icon-share",
        "Sprites/bubble-right-question", "Sprites/bubble-left-heart",
        "Mascot/lumiray-idle", "Mascot/lumiray-giggle", "Mascot/lumiray-happy", "Mascot/lumiray-celebrate",
        "Mascot/lumiray-sad", "Mascot/lumiray-head",
    };
    // EXPECT keeps the loop going, so all missing pictures are named in one run.
    for (const char* r : required)
        EXPECT_TRUE(std::filesystem::exists(kAssets / (std::string(r) + ".svg"))) << r << ".svg is missing";
}

}  // namespace
