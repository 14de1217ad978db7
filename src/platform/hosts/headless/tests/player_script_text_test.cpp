// tap-text, expect-visible, expect-not-visible and expect-scene on a small scene built in code:
// captions and their buttons, a covered button, a disabled one, two controls with one text.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/hosts/headless/player_script.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace platform;

namespace {

// The host is a member, so every Run within one test acts on the same scene built in SetUp.
class ScriptTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node& root = host.engine().sceneRoot();
        canvas = root.CreateChild("Canvas");
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->SetSizeDelta({0, 0});
        Control("Play", "Main", {0, 400});
        Control("Shop", "Toko", {0, 0});
        // Two separate controls share a caption, and both can be reached, which makes a tap on
        // "Sama" ambiguous.
        Control("Left", "Sama", {-300, -400});
        Control("Right", "Sama", {300, -400});
        Control("Locked", "Terkunci", {0, -700})->GetComponent<Button>()->SetInteractable(false);
        Control("Under", "Tertutup", {0, 700});
        // A cover over "Tertutup": it takes the finger.
        Node* cover = canvas->CreateChild("Cover");
        // Same centre as Under and larger than its 420 by 176, so the hit test at the caption
        // finds Cover.
        cover->SetAnchoredPosition({0, 700});
        cover->SetSizeDelta({600, 300});
        cover->AddComponent<Image>();
        // A label far beside the screen (a parked panel): not seen.
        Node* parked = canvas->CreateChild("Parked");
        // The offset is twice the 1080 width that the visibleText hook accepts, so the centre
        // falls outside it.
        parked->SetAnchoredPosition({2160, 0});
        parked->AddComponent<Text>()->SetText("Disembunyikan");
        host.Frame();
    }

    Node* Control(const std::string& name, const std::string& caption, Vec2 at) {
        Node* n = canvas->CreateChild(name);
        n->SetAnchoredPosition(at);
        n->SetSizeDelta({420, 176});
        n->AddComponent<Image>();
        auto* button = n->AddComponent<Button>();
        // The name is captured by value because the handler outlives this call.
        button->onClick.Add([name] { Log::Info("tapped " + name); });
        Node* label = n->CreateChild("Label");
        label->SetSizeDelta({400, 100});
        auto* text = label->AddComponent<Text>();
        text->SetText(caption);
        // The caption lets hits through to the Image of its button, so the hit differs from the
        // text node and the runner has to relate the two.
        text->raycastTarget = false;
        return n;
    }

    ScriptResult Run(const std::string& source, std::string* out = nullptr) {
        ScriptHooks hooks;
        // Judges only whether the node is active and its centre is on the screen, edges included.
        // A covered caption still counts as shown; the hit test in the tap refuses it.
        hooks.visibleText = [](Node& n) -> std::optional<std::string> {
            auto* t = n.GetComponent<Text>();
            if (!t || !n.activeInHierarchy()) return std::nullopt;
            const Vec2 c = n.worldCenter();
            if (c.x < 0 || c.x > 1080 || c.y < 0 || c.y > 1920) return std::nullopt;
            return t->text();
        };
        // The nearest Button, from the node upward, decides. A node with none, such as Cover, is
        // accepted here.
        hooks.interactable = [](Node& n) {
            for (Node* p = &n; p; p = p->parent())
                if (auto* b = p->GetComponent<Button>()) return b->IsInteractable();
            return true;
        };
        PlayerScriptRunner runner(host, hooks);
        std::ostringstream stream;
        ScriptResult result = runner.RunSource(source, stream);
        if (out) *out = stream.str();
        return result;
    }

    HeadlessHost host;
    Node* canvas = nullptr;
};

TEST_F(ScriptTextTest, TapTextTapsTheButtonACaptionBelongsTo) {
    // Created before the run so that it records the taps; the count of 1 shows that caption and
    // button were tapped as one target.
    LogCapture log;
    const ScriptResult r = Run("tap-text \"Main\"\ntap-text \"Toko\"\nexpect-log \"tapped Play\"\nexpect-log \"tapped Shop\"\n");
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(log.Count("tapped Play"), 1);
}

// The cases fail at different steps: no matching text, two targets, a disabled button, an
// unrelated node on top, and a caption outside the screen.
TEST_F(ScriptTextTest, TapTextRefusesWhatAPlayerCouldNotTap) {
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"tap-text \"Tidak ada\"", "no visible \"Tidak ada\"; on screen: \"Main\""},
        {"tap-text \"Sama\"", "2 controls show \"Sama\""},
        {"tap-text \"Terkunci\"", "cannot be tapped"},
        {"tap-text \"Tertutup\"", "cannot be tapped"},
        {"tap-text \"Disembunyikan\"", "no visible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case, so the check for no "tapped" entry covers that case alone.
        LogCapture log;
        std::string out;
        const ScriptResult r = Run(std::string(c.line) + "\n", &out);
        EXPECT_EQ(r.failed, 1);
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_FALSE(log.Contains("tapped"));
    }
}

TEST_F(ScriptTextTest, VisibleAndSceneExpectations) {
    std::string out;
    // The first two lines pass and the other three fail. "Disembunyikan" is asked for both ways,
    // so the two commands must give opposite answers.
    const ScriptResult r = Run(
        "expect-visible \"Main\"\n"
        "expect-not-visible \"Disembunyikan\"\n"
        "expect-visible \"Disembunyikan\"\n"
        "expect-not-visible \"Toko\"\n"
        "expect-scene \"Elsewhere\"\n",
        &out);
    EXPECT_EQ(r.passed, 2);
    EXPECT_EQ(r.failed, 3);
    EXPECT_NE(out.find("line 3: expect-visible: no visible \"Disembunyikan\""), std::string::npos) << out;
    // The path is that of the node holding the text, the Label, not of its button Shop.
    EXPECT_NE(out.find("line 4: expect-not-visible: \"Toko\" is visible (Canvas/Shop/Label)"), std::string::npos) << out;
    EXPECT_NE(out.find("line 5: expect-scene: the scene is \"\", not \"Elsewhere\""), std::string::npos) << out;
}

TEST_F(ScriptTextTest, TheNewCommandsTakeOneArgument) {
    std::vector<ScriptLine> lines;
    std::vector<std::string> errors;
    // One argument too few and one too many: both are refused while parsing, so ExecuteTextCommand
    // can rely on args[0].
    EXPECT_FALSE(ParsePlayerScript("tap-text\nexpect-scene \"a\" \"b\"\n", lines, errors));
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
