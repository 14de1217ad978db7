// Widgets driven through real frames of the headless host: buttons, input fields and a
// scrolling list.
#include <gtest/gtest.h>

#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/tests/ui_fixture.h"
#include "platform/ui/text.h"

using namespace platform;
using namespace uitest;

namespace {

// Target for the events in the test layouts: its operations record what the widgets send, in order
// of arrival, so tests can check both the number of calls and their arguments.
class Counter : public Component {
public:
    int clicks = 0;
    std::vector<std::string> values, ends;
    void Click() { ++clicks; }
    void Value(std::string s) { values.push_back(std::move(s)); }
    void End(std::string s) { ends.push_back(std::move(s)); }
    static void Register() {
        TypeRegistry::Instance().Type<Counter>("Counter").Operation("Click", &Counter::Click)
            .Operation("Value", &Counter::Value).Operation("End", &Counter::End);
    }
};

class InteractionTest : public UiFixture {
protected:
    // The type has to be registered before a test calls Build, because the layouts name "Counter"
    // as a component type.
    InteractionTest() { Counter::Register(); }
    Counter* counter() { return engine().FindComponent<Counter>(); }
};

TEST_F(InteractionTest, ButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    Build(R"([{"name": "Panel", "components": [{"type": "Counter", "id": "c"}, {"type": "UiGroup"}], "children": [
        {"name": "Ok", "rect": {"size": [200, 200]}, "components": [{"type": "Image"},
          {"type": "Button", "fields": {"onClick": [{"target": "c", "op": "Click"}]}}],
         "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "Oke"}}]}]}]}])");
    host.Frame();
    Tap("Panel/Ok/Label");  // the label's hit bubbles up to the button
    EXPECT_EQ(counter()->clicks, 1);
    // Down on the button, up somewhere else: no click.
    Input::FeedPointerDown({540, 960});
    Input::FeedPointerUp({10, 10});
    host.Frames(3);
    EXPECT_EQ(counter()->clicks, 1);

    auto* button = Find("Panel/Ok")->GetComponent<Button>();
    // Each of the three switches (button, group, component) is turned off alone and back on before
    // the next one, so every blocked tap has a single cause. The last tap, with all of them on,
    // shows that the button still works.
    button->SetInteractable(false);
    Tap("Panel/Ok");
    EXPECT_EQ(counter()->clicks, 1);
    button->SetInteractable(true);
    Find("Panel")->GetComponent<UiGroup>()->interactable = false;
    Tap("Panel/Ok");
    EXPECT_EQ(counter()->clicks, 1);
    Find("Panel")->GetComponent<UiGroup>()->interactable = true;
    button->SetEnabled(false);
    Tap("Panel/Ok");
    EXPECT_EQ(counter()->clicks, 1);
    button->SetEnabled(true);
    Tap("Panel/Ok");
    EXPECT_EQ(counter()->clicks, 2);
}

// Shared form: a field limited to eight characters, with its hint and shown text as children. Both
// labels have raycastTarget off, so a tap lands on the field's own Image. "Elsewhere" lies well
// below the field and gives the tests something else to press.
const char* kForm = R"([{"name": "Form", "components": [{"type": "Counter", "id": "c"}], "children": [
    {"name": "Name", "rect": {"size": [600, 100], "pos": [0, 200]}, "components": [{"type": "Image"},
      {"type": "InputField", "fields": {"characterLimit": 8, "textComponent": {"ref": "shown"}, "placeholder": {"ref": "hint"},
        "onValueChanged": [{"target": "c", "op": "Value"}], "onEndEdit": [{"target": "c", "op": "End"}]}}],
     "children": [
       {"name": "Hint", "id": "hint", "rect": {"anchors": "stretch"}, "components": [{"type": "Text", "fields": {"text": "Nama kamu", "raycastTarget": false}}]},
       {"name": "Shown", "id": "shown", "rect": {"anchors": "stretch"}, "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]},
    {"name": "Elsewhere", "rect": {"size": [100, 100], "pos": [0, -400]}, "components": [{"type": "Image"}]}]}])";

TEST_F(InteractionTest, InputFieldTakesFocusOnTapAndEditsUpToItsLimit) {
    Build(kForm);
    host.Frame();
    auto* field = Find("Form/Name")->GetComponent<InputField>();
    auto* shown = Find("Form/Name/Shown")->GetComponent<Text>();
    auto* hint = Find("Form/Name/Hint")->GetComponent<Text>();
    EXPECT_TRUE(hint->enabled());

    // Text that arrives without a focused field must be dropped, not kept for the field that gets
    // focus next.
    Input::FeedText("ignored");  // nothing has focus yet
    host.Frame();
    EXPECT_EQ(field->text(), "");

    Tap("Form/Name");
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    EXPECT_TRUE(Input::textFocus());

    Input::FeedText("Budi");
    host.Frame();
    // Four characters are in the field already, so only " San" of these eight fits under the
    // limit.
    Input::FeedText(" Santoso");
    host.Frame();
    EXPECT_EQ(field->text(), "Budi San");  // eight characters
    EXPECT_EQ(shown->text(), "Budi San");
    EXPECT_FALSE(hint->enabled());

    // Backspace edits while the field has focus; it is not the back key then.
    Input::FeedBackspace(true);
    Input::FeedBackspace(false);
    host.Frames(2);
    EXPECT_EQ(field->text(), "Budi Sa");
    EXPECT_FALSE(Input::BackKeyDown());

    Input::FeedEnter();
    host.Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    // One value per frame that changed the text: two typed pieces and one Backspace. Enter changes
    // nothing, so it adds an entry to ends but none to values.
    EXPECT_EQ(counter()->values, (std::vector<std::string>{"Budi", "Budi San", "Budi Sa"}));
    EXPECT_EQ(counter()->ends, (std::vector<std::string>{"Budi Sa"}));

    // Unfocused, Backspace is the back key again.
    Input::FeedBackspace(true);
    host.Frame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_EQ(field->text(), "Budi Sa");
}

TEST_F(InteractionTest, PressElsewhereEndsTheEditAndTheCaretBlinksWhileFocused) {
    Build(kForm);
    host.Frame();
    auto* field = Find("Form/Name")->GetComponent<InputField>();
    auto* shown = Find("Form/Name/Shown")->GetComponent<Text>();
    Tap("Form/Name");
    ASSERT_TRUE(field->isFocused());
    // Over one blink period the caret is seen both on and off, drawn as a thin bar.
    int on = 0, off = 0;
    SetCurrentDrawContext(&draw);
    // Each frame counts as either on or off, so the two sum to 72. Asking for more than 10 of each
    // proves the blinking without fixing its exact period.
    for (int i = 0; i < 72; ++i) {
        host.Frame();
        (shown->caretVisible() ? on : off)++;
    }
    EXPECT_GT(on, 10);
    EXPECT_GT(off, 10);
    while (!shown->caretVisible()) host.Frame();
    // Taken only once the caret is visible; in its off phase there would be one fill less and the
    // count below would fail.
    auto fills = Draw().Of("FillRect");
    ASSERT_EQ(fills.size(), 3u);  // field, caret, elsewhere
    // Index 1 is the caret because the field's background is drawn before its child text, and the
    // sibling "Elsewhere" comes after both.
    EXPECT_LE(fills[1].rect.width, 4);

    Tap("Form/Elsewhere");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(shown->caretVisible());
    EXPECT_FALSE(Input::textFocus());
    EXPECT_EQ(counter()->ends.size(), 1u);

    // A field switched off while focused lets go of the focus.
    Tap("Form/Name");
    ASSERT_TRUE(Input::textFocus());
    // Switches off the parent, not the field itself, so the field has to notice that it is no
    // longer active in the tree.
    Find("Form")->SetActive(false);
    host.Frame();
    EXPECT_FALSE(Input::textFocus());
    EXPECT_FALSE(Input::textInputActive());
}

// Calls the static filter directly, so it needs neither the fixture nor a frame.
TEST(InputFieldFilterTest, ContentTypesLimitsAndBrokenText) {
    struct Case {
        const char* name;
        InputContentType type;
        InputLineType lines;
        // In characters, counting those already in current; 0 means no limit.
        int limit;
        const char* current;
        const char* typed;
        // The whole resulting text, current included, not just the part that was let in.
        const char* want;
    };
    // Some rows check several rules at once. With limit 3 and "é" present, two more characters
    // fit, so "ü👋" enters although it takes six bytes. The Name row drops the leading space, folds
    // the double space into one and drops the digit, but keeps the trailing space so that another
    // word can follow. In the last row 0xff is never valid UTF-8, and 0xc3 starts a sequence that
    // "z" does not continue, so both bytes go and "z" stays.
    const Case cases[] = {
        {"standard keeps everything printable", InputContentType::Standard, InputLineType::SingleLine, 0, "", "Apa kabar? 👋", "Apa kabar? 👋"},
        {"limit counts characters, not bytes", InputContentType::Standard, InputLineType::SingleLine, 3, "é", "ü👋xyz", "éü👋"},
        {"single line drops newlines and controls", InputContentType::Standard, InputLineType::SingleLine, 0, "", "a\nb\tc\r", "abc"},
        {"multi line keeps newlines", InputContentType::Standard, InputLineType::MultiLine, 0, "", "a\r\nb", "a\nb"},
        {"integer: digits and a leading minus", InputContentType::IntegerNumber, InputLineType::SingleLine, 0, "", "-12-3a4", "-1234"},
        {"alphanumeric: ASCII letters and digits", InputContentType::Alphanumeric, InputLineType::SingleLine, 0, "", "ab C-9_é", "abC9"},
        {"name capitalises words", InputContentType::Name, InputLineType::SingleLine, 0, "", " siti  NURhaliza 2", "Siti Nurhaliza "},
        {"broken UTF-8 is dropped", InputContentType::Standard, InputLineType::SingleLine, 0, "", "a\xff\xc3z", "az"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InputField::Filtered(c.current, c.typed, c.type, c.lines, c.limit), c.want) << c.name;
}

TEST_F(InteractionTest, ScrollListFollowsTheDragGlidesAndStaysInsideItsContent) {
    std::string entries;
    // Twenty entries of height 100, each one a button, so that a drag which wrongly ended in a
    // click would show up in the counter.
    for (int i = 0; i < 20; ++i) {
        if (i) entries += ",";
        entries += R"({"name": "E)" + std::to_string(i) + R"(", "components": [{"type": "Image"},
            {"type": "LayoutElement", "fields": {"preferredHeight": 100}},
            {"type": "Button", "fields": {"onClick": [{"target": "c", "op": "Click"}]}}]})";
    }
    Build(R"([{"name": "List", "rect": {"size": [600, 500]}, "components": [{"type": "Counter", "id": "c"}, {"type": "Image"},
        {"type": "RectMask"}, {"type": "ScrollRect", "fields": {"content": {"ref": "content"}}}], "children": [
        {"name": "Content", "id": "content", "rect": {"anchors": "top-stretch", "pivot": [0.5, 1], "size": [0, 0]},
         "components": [{"type": "VerticalLayoutGroup", "fields": {"childControlHeight": true}},
                        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
         "children": [)" + entries + "]}]}]");
    host.Frame();
    // The content hangs from the view's top edge with its pivot at the top, so
    // anchoredPosition().y is the distance scrolled: 0 at the top and 2000 - 500 = 1500 at the
    // end.
    Node* content = Find("List/Content");
    auto* scroll = Find("List")->GetComponent<ScrollRect>();
    ASSERT_NEAR(content->size().y, 2000, 1e-3f);

    // A slow drag up by 300 moves the content by 300 and clicks nothing.
    Vec2 start{540, 900};
    Input::FeedPointerDown(start);
    host.Frame();
    // Thirty steps of 10 make 300. The content must match the finger exactly, so no part of the
    // path may be lost when the drag begins.
    for (int i = 1; i <= 30; ++i) {
        Input::FeedPointerMove(start + Vec2{0, 10.f * i});
        host.Frame();
    }
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
    host.Frames(60);  // hold still: the speed dies down
    Input::FeedPointerUp(start + Vec2{0, 300});
    host.Frames(30);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 5);
    // The content moved along with the finger, so the release is over the same entry as the press;
    // only the drag itself can keep this from being a click.
    EXPECT_EQ(counter()->clicks, 0);

    // A fast flick glides on after release, slows and stops.
    Input::FeedPointerDown(start);
    host.Frame();
    for (int i = 1; i <= 4; ++i) {
        Input::FeedPointerMove(start + Vec2{0, 40.f * i});
        host.Frame();
    }
    Input::FeedPointerUp(start + Vec2{0, 160});
    host.Frame();
    float released = content->anchoredPosition().y;
    // Read one frame after the release, while the content is still gliding.
    EXPECT_GT(scroll->velocity().y, 500);
    host.Advance(5);
    EXPECT_GT(content->anchoredPosition().y, released + 100);
    // Compared with exactly 0: decay by a rate only gets close to zero, so this holds only if a
    // small remaining speed is cut off.
    EXPECT_EQ(scroll->velocity().y, 0);

    // Flung far past the end, it comes back to rest with the last entry at the bottom.
    for (int flick = 0; flick < 6; ++flick) {
        Input::FeedPointerDown(start);
        host.Frame();
        for (int i = 1; i <= 4; ++i) {
            Input::FeedPointerMove(start + Vec2{0, 100.f * i});
            host.Frame();
        }
        Input::FeedPointerUp(start + Vec2{0, 400});
        host.Frame();
    }
    host.Advance(5);
    EXPECT_NEAR(content->anchoredPosition().y, 1500, 1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);

    // A tap on an entry still clicks it, and only the entries inside the view can be hit.
    Tap(Vec2{540, 960});
    EXPECT_EQ(counter()->clicks, 1);
    // The view is 500 high around y 960, so it spans 710 to 1210. The scrolled content reaches far
    // above that and has an entry at 1300, which the RectMask must keep from being hit.
    EXPECT_EQ(InputModule::HitTest(engine(), {540, 1300}), nullptr);

    scroll->SetVerticalNormalizedPosition(1);
    // No frame runs in between, so setting the position has to take effect at once.
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

}  // namespace

#include <sstream>

#include "platform/hosts/headless/player_script.h"
#include "platform/ui/shown_text.h"

namespace {

// Runs the same form from a script. "lost" comes before the tap and is dropped; "Rina" less one
// character plus "ta!" gives "Rinta!". The second Backspace follows Enter, when the field has no
// focus, so the text must stay as it was.
TEST_F(InteractionTest, PlayerScriptTypesIntoAFieldThroughTheInputPath) {
    Build(kForm);
    host.Frame();
    ScriptHooks hooks;
    // Supplies the text that expect-text compares: for "Form/Name" it comes from the input field,
    // for "Form/Name/Shown" from the label.
    hooks.textOf = [](Node& n) { return ShownText(n); };
    PlayerScriptRunner runner(host, hooks);
    std::ostringstream out;
    auto r = runner.RunSource(R"(type "lost"
tap "Form/Name"
type "Rina"
key backspace
type "ta!"
expect-text "Form/Name" "Rinta!"
key enter
key backspace
expect-text "Form/Name/Shown" "Rinta!"
)", out);
    // The script's output is printed on failure, to show which step went wrong.
    EXPECT_EQ(r.failed, 0) << out.str();
    EXPECT_EQ(counter()->ends, (std::vector<std::string>{"Rinta!"}));
}

}  // namespace
