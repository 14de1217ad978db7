// What each widget draws through the DrawContext, how UI groups and masks change it, and
// how the layout fields reach the widgets.
#include <gtest/gtest.h>

#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/shown_text.h"
#include "platform/ui/tests/ui_fixture.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

using namespace platform;
using namespace uitest;

namespace {

// Compares channel by channel with a tolerance, because layout colours come from 8-bit hex: 80
// becomes 128 / 255, about 0.502, not exactly one half.
void ExpectColor(Color got, Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-3f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-3f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-3f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-3f) << what;
}

// Each test gets a new fixture, and with it a new host, scene and draw recorder. The type registry
// is a single instance shared by the tests.
class WidgetsTest : public UiFixture {};

TEST_F(WidgetsTest, EachWidgetDrawsItsOwnKindOfCallInTreeOrder) {
    // Covers one widget per kind of call, plus an inactive node and a disabled component, which
    // must both leave no call. The nodes without "pos" sit at the canvas centre, and the expected
    // coordinates below are worked out from there.
    Build(R"([{"name": "Canvas", "rect": {"anchors": "stretch"}, "children": [
        {"name": "Title", "rect": {"size": [600, 120], "pos": [0, 500]}, "components": [{"type": "Text", "fields": {
            "text": "Ketuk bintang! ⭐", "fontSize": 56, "fontStyle": "Bold", "alignment": "MiddleCenter", "wrap": false,
            "lineSpacing": 1.5, "bestFit": true, "bestFitMinSize": 20, "color": "#3a2e5c"}}]},
        {"name": "Star", "rect": {"size": [200, 100]}, "components": [{"type": "Image", "fields": {
            "sprite": "Sprites/star", "preserveAspect": true, "color": "#ff000080"}}]},
        {"name": "Panel", "rect": {"size": [300, 300]}, "components": [{"type": "Image", "fields": {"color": "#00ff00"}}]},
        {"name": "Bar", "rect": {"size": [400, 40], "pivot": [0, 0.5]}, "components": [{"type": "Image", "fields": {
            "sprite": "Sprites/bar", "type": "Filled", "fillAmount": 0.25}}]},
        {"name": "Photo", "rect": {"size": [64, 64]}, "components": [{"type": "RawImage"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Image"}]},
        {"name": "Off", "components": [{"type": "Image", "enabled": false}]}
      ]}])");
    // A raw image gets its pixels from code, not from the layout. Two by two pixels at four bytes
    // each need the 16 bytes assigned here.
    auto photo = std::make_shared<PixelBuffer>();
    photo->width = photo->height = 2;
    photo->rgba.assign(16, 255);
    Find("Canvas/Photo")->GetComponent<RawImage>()->SetTexture(photo);

    // This refers to the fixture's own recorder, which the next Draw() clears, so the test must
    // not draw again while it reads calls.
    auto& calls = Draw().calls;
    std::vector<std::string> kinds;
    for (auto& c : calls) kinds.push_back(c.kind + " " + c.what);
    // An image without a sprite becomes a FillRect, and the filled bar becomes a picture between a
    // clip push and pop. The trailing spaces are there because those calls have an empty "what".
    // Later checks index into this order: 0 is the text, 1 the star, 3 the clip and 4 the bar.
    EXPECT_EQ(kinds, (std::vector<std::string>{"DrawText Ketuk bintang! ⭐", "DrawPicture Sprites/star", "FillRect ",
                                               "PushClip ", "DrawPicture Sprites/bar", "PopClip ", "DrawPixels 2x2"}));
    const DrawCall& text = calls[0];
    EXPECT_EQ(text.style.fontSize, 56);
    EXPECT_EQ(text.style.fontStyle, FontStyle::Bold);
    EXPECT_EQ(text.style.alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(text.style.wrap);
    EXPECT_FLOAT_EQ(text.style.lineSpacing, 1.5f);
    EXPECT_TRUE(text.style.bestFit);
    EXPECT_EQ(text.style.bestFitMinSize, 20);
    ExpectColor(text.color, {0x3a / 255.f, 0x2e / 255.f, 0x5c / 255.f, 1}, "text colour");
    // The 600 x 120 title is centred 500 above the middle: 540 - 300 = 240 and 960 + 500 - 60 =
    // 1400.
    EXPECT_EQ(text.canvasMin(), (Vec2{240, 1400}));

    EXPECT_TRUE(calls[1].preserveAspect);
    ExpectColor(calls[1].color, {1, 0, 0, 128 / 255.f}, "image tint");
    // The call carries the node's whole 200 x 100 rectangle, reaching 540 + 100 and 960 + 50.
    // Keeping the aspect is only a flag passed along for the draw context to act on.
    EXPECT_EQ(calls[1].canvasMax(), (Vec2{640, 1010}));
    // The filled bar is cut at a quarter of its width, the picture drawn whole.
    EXPECT_FLOAT_EQ(calls[3].rect.width, 100);
    EXPECT_FLOAT_EQ(calls[4].rect.width, 400);
}

TEST_F(WidgetsTest, GroupAlphaMultipliesDownAndZeroAlphaDrawsNothing) {
    Build(R"([{"name": "Outer", "components": [{"type": "UiGroup", "fields": {"alpha": 0.5}}], "children": [
        {"name": "Inner", "components": [{"type": "UiGroup", "fields": {"alpha": 0.5}}, {"type": "Image", "fields": {"color": "#ffffff80"}}]},
        {"name": "Alone", "components": [{"type": "UiGroup", "fields": {"alpha": 0.8, "ignoreParentGroups": true}}, {"type": "Image"}]},
        {"name": "Gone", "components": [{"type": "UiGroup", "fields": {"alpha": 0}}], "children": [{"name": "Child", "components": [{"type": "Image"}]}]}
      ]}])");
    // Inner's group and its parent's multiply to 0.25, and the image's own alpha of 128 / 255
    // brings that to about 0.125. Alone ignores Outer and keeps 0.8. Gone's child produces no call
    // at all, so exactly two fills remain, in tree order.
    auto fills = Draw().Of("FillRect");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_NEAR(fills[0].color.a, 0.25f * 128 / 255.f, 1e-3f);
    EXPECT_NEAR(fills[1].color.a, 0.8f, 1e-3f);
    // The effective alpha covers the groups only, including one on the node itself; the image's
    // colour is not part of it.
    EXPECT_NEAR(UiGroup::EffectiveAlpha(*Find("Outer/Inner")), 0.25f, 1e-6f);
}

TEST_F(WidgetsTest, RectMaskClipsItsChildrenAndSkipsThoseOutside) {
    // Inside spans 25 either way from the centre, within the view's 100. Outside spans 375 to 425
    // above it and so is left out entirely, not merely clipped.
    Build(R"([{"name": "View", "rect": {"size": [200, 200]}, "components": [{"type": "RectMask"}, {"type": "Image"}], "children": [
        {"name": "Inside", "rect": {"size": [50, 50]}, "components": [{"type": "Image", "fields": {"sprite": "Sprites/a"}}]},
        {"name": "Outside", "rect": {"size": [50, 50], "pos": [0, 400]}, "components": [{"type": "Image", "fields": {"sprite": "Sprites/b"}}]}
      ]}])");
    std::vector<std::string> kinds;
    for (auto& c : Draw().calls) kinds.push_back(c.kind + " " + c.what);
    // The view's own image comes before the PushClip: the mask applies to the children, not to the
    // node that carries it.
    EXPECT_EQ(kinds, (std::vector<std::string>{"FillRect ", "PushClip ", "DrawPicture Sprites/a", "PopClip "}));
}

TEST_F(WidgetsTest, ButtonShowsPressedAndDisabledStatesByTintAndSpriteSwap) {
    Build(R"([{"name": "Play", "rect": {"size": [300, 120]}, "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/button"}},
        {"type": "Button", "fields": {"pressedSprite": "Sprites/button pressed", "disabledSprite": "Sprites/button off",
                                      "pressedColor": "#808080", "disabledColor": "#ffffff40"}}]}])");
    host.Frame();
    // Draws afresh on every call and returns a copy, so the result outlives the clearing of the
    // recorder by the next draw. at(0) throws if no picture was drawn.
    auto picture = [&] { return Draw().Of("DrawPicture").at(0); };
    EXPECT_EQ(picture().what, "Sprites/button");
    ExpectColor(picture().color, Color::White(), "normal");

    // The canvas centre, where the button lies. The state is read only after a frame has followed
    // the fed input.
    Input::FeedPointerDown({540, 960});
    host.Frame();
    EXPECT_EQ(picture().what, "Sprites/button pressed");
    ExpectColor(picture().color, {0.502f, 0.502f, 0.502f, 1}, "pressed");
    // The button ends at 960 + 60 = 1020, so 1200 is well outside. The press is still held, which
    // is why moving back shows the pressed sprite again without a new pointer down.
    Input::FeedPointerMove({540, 1200});  // slid off while held
    host.Frame();
    EXPECT_EQ(picture().what, "Sprites/button");
    Input::FeedPointerMove({540, 960});
    host.Frame();
    EXPECT_EQ(picture().what, "Sprites/button pressed");
    Input::FeedPointerUp({540, 960});
    host.Frame();
    EXPECT_EQ(picture().what, "Sprites/button");

    Find("Play")->GetComponent<Button>()->SetInteractable(false);
    // No frame runs between SetInteractable and this draw, so the disabled look has to apply at
    // once. The alpha of 0x40 is 64 / 255, about 0.251.
    EXPECT_EQ(picture().what, "Sprites/button off");
    ExpectColor(picture().color, {1, 1, 1, 0.251f}, "disabled");
    // The image's own picture is untouched underneath.
    EXPECT_EQ(Find("Play")->GetComponent<Image>()->sprite.path, "Sprites/button");
}

TEST_F(WidgetsTest, ButtonTurnsDisabledWhenItsGroupStopsBeingInteractable) {
    Build(R"([{"name": "Panel", "components": [{"type": "UiGroup"}], "children": [
        {"name": "Ok", "components": [{"type": "Image"}, {"type": "Button"}]}]}])");
    host.Frame();
    auto* button = Find("Panel/Ok")->GetComponent<Button>();
    EXPECT_EQ(button->state(), Selectable::State::Normal);
    // The button's own flag stays untouched; it is the group above it that turns it off, and the
    // state is read after the next frame.
    Find("Panel")->GetComponent<UiGroup>()->interactable = false;
    host.Frame();
    EXPECT_EQ(button->state(), Selectable::State::Disabled);
    // The layout gives no disabledColor, so the half alpha is the button's default. The tint
    // reaches the image on the same node although no targetGraphic is named.
    EXPECT_NEAR(Draw().Of("FillRect").at(0).color.a, 0.5f, 1e-3f);
}

// Records what the widgets' lists hand over.
class Probe : public Component {
public:
    // Kept in call order, so one comparison checks the values, their order and that nothing extra
    // was reported.
    std::vector<std::string> seen;
    void Clicked() { seen.push_back("click"); }
    void Switched(bool on) { seen.push_back(on ? "on" : "off"); }
    void Typed(std::string s) { seen.push_back("typed " + s); }
    void Ended(std::string s) { seen.push_back("ended " + s); }
    // Makes the type name and its operations known to the registry, so that a layout can add a
    // Probe and name it as the target of a widget's list.
    static void Register() {
        TypeRegistry::Instance()
            .Type<Probe>("Probe")
            .Operation("Clicked", &Probe::Clicked)
            .Operation("Switched", &Probe::Switched)
            .Operation("Typed", &Probe::Typed)
            .Operation("Ended", &Probe::Ended);
    }
};

TEST_F(WidgetsTest, ToggleFlipsOnTapShowsItsCheckMarkAndReportsTheValue) {
    // Has to come before Build, since the layout names the Probe type and its Switched operation.
    Probe::Register();
    // The check mark covers the middle of the toggle, just where the tap lands. With raycastTarget
    // off, the tap goes to Music's own image instead. The "check" reference is used before the
    // node with that id appears, so it cannot depend on reading order.
    Build(R"([{"name": "Root", "components": [{"type": "Probe", "id": "probe"}], "children": [
        {"name": "Music", "rect": {"size": [120, 120]}, "components": [{"type": "Image"},
          {"type": "Toggle", "fields": {"isOn": false, "graphic": {"ref": "check"},
                                        "onValueChanged": [{"target": "probe", "op": "Switched"}]}}],
         "children": [{"name": "Check", "id": "check", "rect": {"size": [60, 60]}, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]}]}]}])");
    host.Frame();
    auto* probe = Find("Root")->GetComponent<Probe>();
    auto* toggle = Find("Root/Music")->GetComponent<Toggle>();
    // Fill 0 is the toggle's image and fill 1 the check mark. While off, the mark still yields a
    // call, with alpha 0, so index 1 exists in both states.
    EXPECT_EQ(Draw().Of("FillRect").at(1).color.a, 0);
    Tap("Root/Music");
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(Draw().Of("FillRect").at(1).color.a, 1);
    Tap("Root/Music");
    toggle->SetIsOn(false);  // no change, no report
    toggle->SetInteractable(false);
    Tap("Root/Music");
    // Only the first two taps report: setting the value it already has and tapping while not
    // interactable both add nothing.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"on", "off"}));
}

TEST_F(WidgetsTest, EveryContractFieldIsRegistered) {
    // The names layouts may use for each type. An empty list, as for RectMask, checks only that
    // the type itself is registered.
    const std::pair<const char*, std::vector<const char*>> contract[] = {
        {"Graphic", {"color", "raycastTarget"}},
        {"Text", {"text", "fontSize", "fontStyle", "alignment", "wrap", "lineSpacing", "bestFit", "bestFitMinSize", "color"}},
        {"Image", {"sprite", "preserveAspect", "type", "fillAmount", "raycastTarget"}},
        {"RawImage", {"color"}},
        {"UiGroup", {"alpha", "interactable", "blocksInput", "ignoreParentGroups"}},
        {"Button", {"interactable", "onClick", "targetGraphic", "pressedSprite", "disabledSprite", "normalColor", "pressedColor", "disabledColor"}},
        {"Toggle", {"isOn", "onValueChanged", "graphic"}},
        {"InputField", {"text", "characterLimit", "placeholder", "textComponent", "contentType", "lineType", "onValueChanged", "onEndEdit"}},
        {"GridLayoutGroup", {"cellSize", "spacing", "constraint", "constraintCount", "childAlignment", "padding", "startCorner"}},
        {"VerticalLayoutGroup", {"spacing", "padding", "childAlignment", "childControlHeight", "childForceExpandWidth"}},
        {"LayoutElement", {"preferredHeight", "preferredWidth", "minHeight", "ignoreLayout"}},
        {"ScrollRect", {"content", "vertical", "horizontal", "inertia", "elasticity"}},
        {"RectMask", {}},
    };
    auto& r = TypeRegistry::Instance();
    for (auto& [type, fields] : contract) {
        const TypeInfo* t = r.Find(type);
        // Stops the test on an unknown type, because t is dereferenced next. Missing fields use
        // EXPECT, so they are all listed in one run.
        ASSERT_NE(t, nullptr) << type;
        for (const char* f : fields) EXPECT_NE(t->FindField(f), nullptr) << type << "." << f;
    }
    // The lookup result is used without a null check here; these four types are also in the
    // contract list, which has stopped the test by now if one is missing.
    for (auto [type, op] : {std::pair{"Text", "SetText"}, {"Image", "SetSprite"}, {"Button", "SetInteractable"}, {"Toggle", "SetIsOn"}})
        EXPECT_FALSE(r.Find(type)->FindOperations(op).empty()) << type << "." << op;
    RegisterUiTypes();  // again: still whole
    EXPECT_TRUE(r.Find("Button")->IsA(r.Find("Selectable")));
    // Text does not register "color" itself, so finding it shows that the link to Graphic still
    // holds after the second registration.
    EXPECT_NE(r.Find("Text")->FindField("color"), nullptr);
}

}  // namespace

namespace {

TEST_F(WidgetsTest, ShownTextPrefersTheFieldThenTheLabelThenACaption) {
    Build(R"([{"name": "Root", "children": [
        {"name": "Play", "components": [{"type": "Button"}], "children": [
          {"name": "Off", "active": false, "components": [{"type": "Text", "fields": {"text": "tersembunyi"}}]},
          {"name": "Caption", "components": [{"type": "Text", "fields": {"text": "Main"}}]}]},
        {"name": "Label", "components": [{"type": "Text", "fields": {"text": "Skor: 100"}}]},
        {"name": "Field", "components": [{"type": "InputField", "fields": {"text": "budi", "textComponent": {"ref": "shown"}}}],
         "children": [{"name": "Shown", "id": "shown", "components": [{"type": "Text"}]}]},
        {"name": "Empty"}]}])");
    host.Frame();
    // The caption is found below the button, past the inactive Off node whose text must not show.
    EXPECT_EQ(ShownText(*Find("Root/Play")), "Main");
    EXPECT_EQ(ShownText(*Find("Root/Label")), "Skor: 100");
    EXPECT_EQ(ShownText(*Find("Root/Field")), "budi");
    // The layout gives Shown no text; it holds "budi" because the input field passes its own text
    // to its textComponent.
    EXPECT_EQ(ShownText(*Find("Root/Field/Shown")), "budi");
    // A node with nothing to show gives no value, which differs from an empty string.
    EXPECT_EQ(ShownText(*Find("Root/Empty")), std::nullopt);
}

}  // namespace

namespace {

TEST_F(WidgetsTest, CaretSitsAfterTheLastCharacterWhereverAlignmentPutsIt) {
    struct Case {
        const char* alignment;
        const char* text;
        Vec2 caret;  // lower-left of the caret in the node's space (rectangle -200..200 x -100..100)
    };
    // Measured as half an em a character, one em a line; the caret is 3 wide, 43.2 high.
    const Case cases[] = {
        {"UpperLeft", "Halo", {-104, 54.4f}},
        {"MiddleCenter", "Halo", {48, -21.6f}},
        {"LowerRight", "Halo", {197, -97.6f}},
        {"UpperLeft", "", {-200, 54.4f}},
        {"UpperLeft", "Halo dunia kita dan kamu", {-8, 6.4f}},  // the second line is "dan kamu"
    };
    for (const auto& c : cases) {
        Node* n = Build(R"([{"name": "T", "rect": {"size": [400, 200]}, "components": [{"type": "Text", "fields": {"alignment": ")" +
                        std::string(c.alignment) + R"("}}]}])");
        auto* text = n->GetComponent<Text>();
        text->SetText(c.text);
        text->SetCaret(true, Color::Black());
        auto fills = Draw().Of("FillRect");
        // The label itself is a DrawText, so the caret is the only fill, even for the empty text.
        ASSERT_EQ(fills.size(), 1u) << c.alignment << " " << c.text;
        EXPECT_NEAR(fills[0].rect.x, c.caret.x, 1e-3f) << c.alignment << " " << c.text;
        EXPECT_NEAR(fills[0].rect.y, c.caret.y, 1e-3f) << c.alignment << " " << c.text;
        EXPECT_NEAR(fills[0].rect.width, 3, 1e-3f);
        EXPECT_NEAR(fills[0].rect.height, 43.2f, 1e-3f);
        // A label left in the scene would draw its caret again in the next case and break the
        // count of one.
        n->Destroy();
        host.Frame();
    }
}

}  // namespace
