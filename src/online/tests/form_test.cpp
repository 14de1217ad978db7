// The question form scene "submit soal" against the real development server and servers
// that refuse or fail.
#include "online_fixture.h"
#include "platform/net/tests/test_server.h"
#include "platform/testing/canvas_box.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace online_test {

// Drives the form by tapping its scene nodes and by writing to its input fields. Open has to come
// first, because form() dereferences the instance unchecked.
class FormTest : public OnlineTest {
protected:
    // The server goes last, so it is still up while the base class destroys the host. In a test
    // without StartDevServer the pointer is empty and reset does nothing.
    void TearDown() override {
        host->Frame();
        OnlineTest::TearDown();
        server.reset();
    }
    void Open() {
        ASSERT_TRUE(engine().LoadSceneNow("submit soal"));
        host->Frame();
        ASSERT_NE(SubmitForm::instance(), nullptr);
    }
    SubmitForm& form() { return *SubmitForm::instance(); }
    void Fill(const std::string& name, const std::string& idea) {
        form().nameInput->SetText(name);
        form().ideaInput->SetText(idea);
    }
    // Takes the index from 0 while the node names count from 1: Category(2) taps "Kategori 3", and
    // categoryId() then gives 2.
    void Category(int i) { Tap("Canvas/Form/Categories/Kategori " + std::to_string(i + 1)); }
    void Submit() { Tap("Canvas/Form/Submit Button"); }
    // Means the form is idle again, not that the question was accepted: a failed request ends in
    // the same state. Ask it after Submit, since it is about a request that has begun.
    bool Sent() { return !form().isSending() && !form().loadingScreen->activeSelf(); }
    std::string Notice() { return TextOf("Canvas/Notice/Text"); }
    // Reads the file below the data folder that StartDevServer hands to the server, one JSON
    // object a line. A missing file gives an empty list, because the first getline fails; a line
    // that is not JSON makes parse throw.
    std::vector<nlohmann::json> Stored() {
        std::vector<nlohmann::json> rows;
        std::ifstream in(dir / "server/questions.jsonl");
        for (std::string line; std::getline(in, line);) rows.push_back(nlohmann::json::parse(line));
        return rows;
    }
};

// One form goes through three submits: a blank name, a complete question, and one with no
// category. The stored file may grow by the second alone.
TEST_F(FormTest, SendsAQuestionAndSaysSoOrSaysWhatIsMissing) {
    StartDevServer();
    Open();
    // Eight buttons in a 980-wide grid with spacing 20: cells of 470, two columns.
    EXPECT_EQ(form().categoryButtons().size(), 8u);
    EXPECT_FLOAT_EQ(Find("Canvas/Form/Categories")->GetComponent<platform::GridLayoutGroup>()->cellSize.x, 470);

    // The idea and the category are valid here, so the refusal can come from the name alone:
    // spaces count as empty.
    Fill("   ", "Apa yang punya kaki tapi tak bisa jalan?");
    Category(2);
    Submit();
    EXPECT_TRUE(log->Contains("sapi!"));
    EXPECT_EQ(Notice(), form().incompleteWords);
    EXPECT_EQ(form().categoryId(), 2);  // the choice stays
    EXPECT_FALSE(form().categoryButtons()[2]->interactable);
    EXPECT_FALSE(form().submitButton->interactable);
    // 1 + 1.5 = 2.5 s of banner, so 2.6 s lands just after its end, when the submit button has to
    // work again.
    host->Advance(2.6);  // the banner: 1 s still, 1.5 s fading
    EXPECT_TRUE(form().submitButton->interactable);
    EXPECT_FLOAT_EQ(form().notify->alpha, 0);

    // The outer spaces test the trimming that the stored row shows below. No category is tapped:
    // the 2 kept from the refused try is the one that gets sent.
    Fill("  Budi ", "  Apa yang punya kaki tapi tak bisa jalan? Meja!  ");
    Submit();
    EXPECT_TRUE(form().loadingScreen->activeSelf());
    EXPECT_TRUE(form().categoryButtons()[2]->interactable);  // the buttons look normal at once
    ASSERT_TRUE(RunUntil([&] { return Sent(); }));
    EXPECT_TRUE(log->Contains("data has been sent."));
    EXPECT_EQ(Notice(), form().successWords);
    EXPECT_EQ(form().nameInput->text(), "");
    EXPECT_EQ(form().ideaInput->text(), "");
    EXPECT_EQ(form().categoryId(), -1);
    auto rows = Stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["name"], "Budi");
    EXPECT_EQ(rows[0]["idea"], "Apa yang punya kaki tapi tak bisa jalan? Meja!");
    EXPECT_EQ(rows[0]["category"], 2);

    // Straight after a success no category is chosen any more.
    host->Advance(2.6);
    // The first refusal logged the same word, so without clearing, the check below would pass on
    // the old line.
    log->Clear();
    Fill("Budi", "Lagi");
    Submit();
    EXPECT_TRUE(log->Contains("sapi!"));
    EXPECT_EQ(Stored().size(), 1u);
}

// The cases share one loaded form. The one success comes last, so it also shows that five failures
// in a row leave the form working.
TEST_F(FormTest, ARefusalAFaultOrNoServerIsAFailureAndKeepsTheTexts) {
    lumiray::testing::TestServer failing([](httplib::Server& s) {
        s.Post("/fault", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        s.Post("/refuse", [](const httplib::Request&, httplib::Response& r) {
            r.status = 400;
            r.set_content("bad field", "text/plain");
        });
        s.Post("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("OK", "text/plain"); });
        s.Post("/reset", [](const httplib::Request&, httplib::Response& r) {
            // Announces 100 bytes and delivers one, with no error status set, so the failure has
            // to be noticed from the broken transfer.
            r.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("O", 1);
                return false;  // the connection drops mid-answer
            });
        });
        s.Post("/slow", [](const httplib::Request&, httplib::Response& r) {
            // Forty bytes at 100 ms each take about 4 s, against the 1500 ms the fixture passes to
            // SetFeedTimeouts. Each gap is short, so a limit on silence between bytes would not
            // end it.
            r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return offset < 40 && sink.write("k", 1);  // a byte at a time, past the time limit
            });
        });
    });
    lumiray::testing::RefusedPort refused;
    const struct {
        std::string url;
        bool success;
    } cases[] = {
        {failing.Url("/fault"), false},
        {failing.Url("/refuse"), false},
        {refused.Url("/submitForm.php"), false},
        {failing.Url("/reset"), false},
        {failing.Url("/slow"), false},
        {failing.Url("/ok"), true},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        form().url = c.url;
        Fill("Sari", "Ide");
        // The category is tapped in each round because a failure clears it just as a success does;
        // only the texts survive a failure.
        Category(0);
        Submit();
        ASSERT_TRUE(RunUntil([&] { return Sent(); }, 10));
        EXPECT_EQ(Notice(), c.success ? form().successWords : form().failedWords);
        EXPECT_EQ(form().nameInput->text(), c.success ? "" : "Sari");
        EXPECT_EQ(form().categoryId(), -1);
        // Lets the notice run out, so that the next round's tap finds a usable submit button.
        host->Advance(2.6);
    }
}

using platform::testing::BoxOf;

TEST_F(FormTest, ALongIdeaStaysInItsBoxAndTheNoticeCoversNoControl) {
    Open();
    platform::Node* ideaBox = Find("Canvas/Form/Idea Input");
    platform::Node* ideaText = Find("Canvas/Form/Idea Input/Text");
    auto* text = ideaText->GetComponent<platform::Text>();
    // The size check below sets the font to bestFitMinSize, which means something only if the text
    // really shrinks to fit.
    ASSERT_TRUE(text->bestFit);
    EXPECT_TRUE(BoxOf(*ideaText).Inside(BoxOf(*ideaBox)));
    EXPECT_FALSE(BoxOf(*ideaBox).Overlaps(BoxOf(*Find("Canvas/Form/Category Label"))));
    EXPECT_FALSE(BoxOf(*ideaBox).Overlaps(BoxOf(*Find("Canvas/Form/Categories"))));

    // The longest idea the field takes fits its box at the smallest size the text shrinks to.
    const int limit = form().ideaInput->characterLimit;
    // With a limit of 0 the text below would stay empty and fit any box, proving nothing.
    ASSERT_GT(limit, 0);
    // Grows in steps of six characters without passing the limit: a limit of 200 would give 33
    // repeats, 198 characters.
    std::string longest;
    while (static_cast<int>(longest.size()) + 6 <= limit) longest += "batu, ";
    form().ideaInput->SetText(longest);
    const int size = text->fontSize;
    // Measures the height the text wants at its smallest size when wrapped to the box's width,
    // then puts the old size back.
    text->fontSize = text->bestFitMinSize;
    EXPECT_LE(text->PreferredSize(ideaText->size().x).y, ideaText->size().y) << limit << " characters";
    text->fontSize = size;

    // The notice shows over the form's heading, never over something to tap or type in.
    const platform::testing::CanvasBox notice = BoxOf(*Find("Canvas/Notice"));
    std::vector<std::string> controls = {"Canvas/Form/Submit Button", "Canvas/Form/Name Input", "Canvas/Form/Idea Input",
                                         "Canvas/HUD/Back Button"};
    for (int i = 1; i <= 8; ++i) controls.push_back("Canvas/Form/Categories/Kategori " + std::to_string(i));
    for (const auto& path : controls) EXPECT_FALSE(notice.Overlaps(BoxOf(*Find(path)))) << path;
}

TEST_F(FormTest, TheBackKeyLeavesOnlyWhileNoPopupIsOpen) {
    Open();
    form().OnBuyEnergyButtonClick();  // the energy popup slides in over the form
    host->Advance(1);
    ASSERT_TRUE(form().isPopUpActive());
    platform::Input::FeedBack(true);
    host->Frame();
    // The key is released here so that the second press below counts as a new one.
    platform::Input::FeedBack(false);
    host->Frame();
    EXPECT_FALSE(log->Contains("Back to menu"));
    host->Advance(1);
    // Clears the flag directly, so the second press differs from the first in the popup state that
    // the form sees.
    form().SetIsPopUpActive(false);
    platform::Input::FeedBack(true);
    host->Frame();
    EXPECT_TRUE(log->Contains("Back to menu"));
    platform::Input::FeedBack(false);
}

}  // namespace online_test
