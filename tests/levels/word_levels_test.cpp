// Letter tiles and the word levels: grid sizes and fillers, typing and taking letters back,
// the hangman pattern, the keyboard's length limit and the picture-guess comparison.
#include "level_harness.h"

#include <algorithm>

#include "levels/word_levels.h"
#include "pieces/letter_tiles.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Components;
using Orvex::Lumiray::Keyboard::VirtualKeyboard;

namespace level_tests {
namespace {

// A tile template: an image, a button and a label child.
const char* kTile = R"({"name": "Tile", "id": "tile", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "JumbleButton"}],
                        "children": [{"name": "Label", "components": [{"type": "Text"}]}]})";

// Levels here are built from JSON text with kTile pasted in as the tile template, which the level
// or panel refers to by the id "tile". The tests then press tiles or call the level's handlers,
// and check the typed text, the tile states and the success and wrong counts.
class WordLevelsTest : public LevelRootTest {
protected:
    // Returns the letters sorted, so a check does not depend on the order of the tiles.
    // std::includes also needs both of its ranges sorted, and it counts repeats: AAMY is found
    // only if there are two A tiles.
    static std::string Letters(const std::vector<JumbleButton*>& tiles) {
        std::string s;
        for (auto* t : tiles) s += t->alphabetChar();
        std::sort(s.begin(), s.end());
        return s;
    }
    // Goes through the button and not the tile's own methods, so the listeners run as they do for
    // a player's press.
    static void Click(JumbleButton* tile) { tile->button()->Press(); }
};

TEST_F(WordLevelsTest, ATileStoresUpperCaseAndShowsWhatItWasGiven) {
    Level("LevelParent", "", kTile);
    auto* tile = root->Find("Tile")->GetComponent<JumbleButton>();
    // One call sets three things: the stored letter in upper case, the label as given, and the
    // node name. The name matters to the other tests, which find tiles by paths such as "Grid/K
    // button".
    tile->SetAlphabetChar('a');
    EXPECT_EQ(tile->alphabetChar(), 'A');
    EXPECT_EQ(tile->buttonText()->text(), "a");
    EXPECT_EQ(tile->node().name(), "A button");
    // In a state that a press does not expect, the tile logs a message but still calls its
    // listener, so the press is not lost.
    tile->state = ButtonState::None;
    int calls = 0;
    tile->AddListener([&](JumbleButton*, char) { ++calls; }, 'a');
    Click(tile);
    EXPECT_TRUE(log.Contains("Incorrect button state!"));
    EXPECT_EQ(calls, 1);
}

TEST_F(WordLevelsTest, JumbleWordsGridHoldsFullRowsWithFillers) {
    struct Case {
        std::string answer;
        int columns, extraRows;
        std::string extraLetters;
        std::size_t tiles;
        std::string mustContain;  // sorted letters that must be among the tiles
    };
    // The letters are rounded up to full rows. Six letters on 4 columns need 2 rows, so 8 tiles
    // with 2 fillers, and one additional row makes 12. On 3 columns the six letters fit exactly.
    // In the fourth case the X and Y take the two free cells, so no random filler is left.
    const std::vector<Case> cases = {
        {"KUCING", 4, 0, "", 8, "CGIKNU"},
        {"KUCING", 4, 1, "", 12, "CGIKNU"},
        {"KUCING", 3, 0, "", 6, "CGIKNU"},
        {"KUCING", 4, 0, "XY", 8, "CGIKNUXY"},
        {"AYAM", 4, 0, "", 4, "AAMY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer + " " + std::to_string(c.columns) + "x+" + std::to_string(c.extraRows) + " " + c.extraLetters);
        // The template sits inside Grid itself. The exact tile count below therefore also shows
        // that it is not left over as an extra tile.
        Level("JumbleWords",
              R"(, "_answerWord": ")" + c.answer + R"(", "fixedColumnCount": )" + std::to_string(c.columns) +
                  R"(, "additionalRow": )" + std::to_string(c.extraRows) + R"(, "additionalChar": ")" + c.extraLetters +
                  R"(", "alphabetButton": {"ref": "tile"}, "answerWordText": {"ref": "answer"})",
              std::string(R"({"name": "Answer", "components": [{"type": "Text", "id": "answer"}]},
                             {"name": "Grid", "components": [{"type": "GridLayoutGroup"}], "children": [)") + kTile + "]}");
        auto tiles = root->Find("Grid")->GetComponentsInChildren<JumbleButton>();
        EXPECT_EQ(tiles.size(), c.tiles);
        std::string letters = Letters(tiles);
        // Only the required letters are checked by name, as fillers may be any letter of
        // kFillerAlphabet. The loop below holds every tile to that set.
        EXPECT_TRUE(std::includes(letters.begin(), letters.end(), c.mustContain.begin(), c.mustContain.end())) << letters;
        for (char ch : letters) EXPECT_NE(kFillerAlphabet.find(ch), std::string_view::npos);
        // Takes this level down before the next pass loads its own, so that no two cases exist
        // together.
        root->DestroyNow();
    }
}

TEST_F(WordLevelsTest, JumbleWordsTypesTakesBackAndConfirms) {
    // Six letters on 3 columns fill two rows with no fillers. Each letter of the word occurs once,
    // so every tile has a name of its own and can be found by its letter.
    Level("JumbleWords",
          R"(, "_answerWord": "kucing", "fixedColumnCount": 3, "alphabetButton": {"ref": "tile"}, "answerWordText": {"ref": "answer"})",
          std::string(R"({"name": "Answer", "components": [{"type": "Text", "id": "answer"}]},
                         {"name": "Grid", "components": [{"type": "GridLayoutGroup"}], "children": [)") + kTile + "]}");
    auto* game = static_cast<JumbleWords*>(level);
    auto* answer = root->Find("Answer")->GetComponent<platform::Text>();
    EXPECT_EQ(root->Find("Grid/K button/Label")->GetComponent<platform::Text>()->text(), "k");  // shown as written
    // Confirming with nothing typed logs a message and also counts as a wrong move.
    game->OnConfirmAnswerButtonClick();
    EXPECT_TRUE(log.Contains("Inputted answer is null!"));
    EXPECT_EQ(wrongs, 1);
    auto tile = [&](char c) { return root->Find(std::string("Grid/") + c + " button")->GetComponent<JumbleButton>(); };
    for (char c : std::string("KUCX")) {
        if (c == 'X') break;
        Click(tile(c));
    }
    // The first tile keeps the answer's first letter as written; the others are upper case.
    EXPECT_EQ(answer->text(), "kUC");
    // A chosen tile shows it: tinted and a little smaller; the others are as they were.
    EXPECT_TRUE(tile('U')->marked());
    EXPECT_FLOAT_EQ(tile('U')->node().localScale().x, JumbleButton::kSelectedScale);
    EXPECT_FALSE(tile('I')->marked());
    EXPECT_FLOAT_EQ(tile('I')->node().localScale().x, 1);
    // Pressing a chosen tile again removes that tile's own letter and not the last one typed, so
    // kUC becomes kC and the order of the rest is kept.
    Click(tile('U'));  // a letter from the middle comes back out
    EXPECT_EQ(answer->text(), "kC");
    EXPECT_FALSE(tile('U')->marked());
    EXPECT_FLOAT_EQ(tile('U')->node().localScale().x, 1);
    // A click on the answer text removes the last letter instead, and its tile must be free to
    // press again.
    game->OnAnswerTextClick();
    EXPECT_EQ(answer->text(), "k");
    EXPECT_EQ(tile('C')->state, ButtonState::Idle);
    EXPECT_FALSE(tile('C')->marked());
    game->OnConfirmAnswerButtonClick();  // wrong: everything typed is cleared
    EXPECT_EQ(wrongs, 2);
    EXPECT_EQ(answer->text(), "");
    EXPECT_EQ(tile('K')->state, ButtonState::Idle);
    EXPECT_FLOAT_EQ(tile('K')->node().localScale().x, 1);
    // Two presses on one tile cancel out, which leaves the answer empty for the full word below.
    Click(tile('K'));
    Click(tile('K'));
    EXPECT_EQ(answer->text(), "");
    // Works only because the wrong answer above freed every tile. The word is typed as kUCING
    // against the authored kucing and still counts as right, so case does not matter.
    for (char c : std::string("KUCING")) Click(tile(c));
    game->OnConfirmAnswerButtonClick();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(level->isClear());
}

// Three columns by two rows are 6 cells and SAPI fills 4 of them. The additional string goes into
// the 2 that are left: XY takes both, X takes one and leaves one for a random letter, and an empty
// string leaves both random.
TEST_F(WordLevelsTest, APanelOfFourLettersOnThreeByTwoGetsTwoFillers) {
    struct Case {
        std::string extra;
        std::string mustContain;
    };
    for (const Case& c : std::vector<Case>{{"XY", "XY"}, {"X", "X"}, {"", ""}}) {
        SCOPED_TRACE(c.extra);
        Level("MultiJumbleWords", "",
              std::string(R"({"name": "Panel", "components": [{"type": "GridLayoutGroup"},
                  {"type": "JumbleComponent", "id": "panel", "fields": {"parent": {"ref": "game"}, "buttonClone": {"ref": "tile"},
                   "additionalString": ")") + c.extra + R"("}}]},
                 {"name": "Templates", "active": false, "children": [)" + kTile + "]}");
        auto* panel = root->Find("Panel")->GetComponent<JumbleComponent>();
        // An assert, because the counts below hold only for a grid of 6 cells.
        ASSERT_EQ(panel->fixedColumnCount * panel->_fixedRow, 6);  // 3 × 2 as authored by default
        // Builds the tiles and also renames the panel after its word, which is why it can be found
        // as "SAPI panel" further down.
        panel->SetWord("SAPI");
        ASSERT_EQ(panel->buttonList().size(), 6u);
        std::vector<JumbleButton*> tiles;
        for (auto& b : panel->buttonList()) tiles.push_back(b.get());
        std::string letters = Letters(tiles);
        std::string expected = "AIPS" + c.mustContain;
        std::sort(expected.begin(), expected.end());
        // The four letters of the word and the additional ones must all be there at once, so an
        // additional letter may not take the place of a word letter.
        EXPECT_TRUE(std::includes(letters.begin(), letters.end(), expected.begin(), expected.end())) << letters;
        EXPECT_EQ(root->Find("SAPI panel"), &panel->node());
        root->DestroyNow();
    }
}

// The grid is authored with a fixed column count. Asking for more than one row has to switch it to
// a fixed row count as well as set the numbers.
TEST_F(WordLevelsTest, SetFixedGridWithMoreRowsDividesTheColumns) {
    Level("MultiJumbleWords", "",
          std::string(R"({"name": "Panel", "components": [{"type": "GridLayoutGroup", "fields": {"constraint": "FixedColumnCount"}},
              {"type": "JumbleComponent", "id": "panel", "fields": {"parent": {"ref": "game"}, "buttonClone": {"ref": "tile"}}}]},
             {"name": "Templates", "active": false, "children": [)") + kTile + "]}");
    auto* panel = root->Find("Panel")->GetComponent<JumbleComponent>();
    auto* grid = root->Find("Panel")->GetComponent<platform::GridLayoutGroup>();
    // Seven cells over two rows give 7 / 2 = 3 columns, as the remainder is dropped.
    panel->SetFixedGrid(7, 2);
    EXPECT_EQ(panel->fixedColumnCount, 3);
    EXPECT_EQ(panel->_fixedRow, 2);
    EXPECT_EQ(grid->constraint, platform::GridConstraint::FixedRowCount);
    panel->SetWord("PISANGS");
    EXPECT_EQ(panel->buttonList().size(), 7u);  // the word's length wins over 3 × 2 cells
    // With a single row there is nothing to divide, so the count stays at the 4 that was asked
    // for.
    panel->SetFixedGrid(4, 1);
    EXPECT_EQ(grid->constraintCount, 4);
}

TEST_F(WordLevelsTest, MultiJumbleWordsJoinsPanelsAndLimitsTheWordCount) {
    // The panel and tile templates are kept under an inactive node, apart from Panels, where the
    // copies for the words are looked up.
    const std::string children = std::string(R"({"name": "Answer", "components": [{"type": "Text", "id": "answer"}]},
        {"name": "Panels", "id": "panels"},
        {"name": "Templates", "active": false, "children": [
          {"name": "Panel", "components": [{"type": "Image"}, {"type": "GridLayoutGroup"},
             {"type": "JumbleComponent", "id": "clone", "fields": {"buttonClone": {"ref": "tile"}}}]}, )") + kTile + "]}";
    // Ends inside an open quote on purpose: each Level call below adds its own words and the
    // closing quote.
    const std::string fields = R"(, "answerText": {"ref": "answer"}, "jumbleAlphabetParent": {"ref": "panels"},
        "jumbleClone": {"ref": "clone"}, "colorPanelList": ["#ff0000", "#00ff00"], "_answerWord": ")";
    // Four words are over the limit of three. The level logs it and ends up with no targets, and
    // does not use just the first three words.
    Level("MultiJumbleWords", fields + R"(SATU DUA TIGA EMPAT")", children);
    EXPECT_TRUE(log.Contains("Jumble multi word only available up to 3 words"));
    EXPECT_EQ(level->targetCount(), 0);
    root->DestroyNow();

    Level("MultiJumbleWords", fields + R"(BUAH NAGA")", children);
    auto* game = static_cast<MultiJumbleWords*>(level);
    // One target for each word. An assert, since the rest of the test looks up both panels.
    ASSERT_EQ(level->targetCount(), 2);
    EXPECT_FALSE(log.Contains("Either parent or view is null"));
    // Colours are given out by word order, so the second word gets the second entry, green.
    EXPECT_EQ(root->Find("Panels/NAGA panel")->GetComponent<platform::Image>()->color, (platform::Color{0, 1, 0, 1}));
    // A panel left at its default of 3 by 2 would have 6 tiles. Exactly 4 shows that the grid was
    // sized to the word.
    EXPECT_EQ(root->Find("Panels/BUAH panel")->GetComponentsInChildren<JumbleButton>().size(), 4u);  // no fillers
    auto tile = [&](const std::string& panel, char c) {
        return root->Find("Panels/" + panel + " panel/" + c + " button")->GetComponent<JumbleButton>();
    };
    auto* answer = root->Find("Answer")->GetComponent<platform::Text>();
    // The second word is typed first to show that the parts are joined by panel order and not by
    // the order of presses.
    Click(tile("NAGA", 'N'));
    EXPECT_EQ(answer->text(), " N");  // an empty panel still has its part
    Click(tile("BUAH", 'B'));
    EXPECT_EQ(answer->text(), "B N");
    // B stands first in the text but was pressed last, so it is the one removed. Cutting the end
    // of the text would have taken the N.
    game->OnAnswerTextClick();  // takes back the last letter pressed, on its own panel
    EXPECT_EQ(answer->text(), " N");
    EXPECT_EQ(tile("BUAH", 'B')->state, ButtonState::Idle);
    // A wrong answer has to clear the panels and free their tiles, or the words could not be typed
    // again below.
    game->OnConfirmAnswer();
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(answer->text(), "");
    EXPECT_EQ(tile("NAGA", 'N')->state, ButtonState::Idle);
    for (char c : std::string("BUAH")) Click(tile("BUAH", c));
    // NAGA has two A tiles: pick each letter from the tiles not pressed yet.
    auto* naga = root->Find("Panels/NAGA panel")->GetComponent<JumbleComponent>();
    // Pressing the same A tile twice would take the letter back, so each tile leaves the pool once
    // it is used.
    std::vector<JumbleButton*> pool;
    for (auto& b : naga->buttonList()) pool.push_back(b.get());
    for (char c : std::string("NAGA")) {
        auto it = std::find_if(pool.begin(), pool.end(), [c](JumbleButton* b) { return b->alphabetChar() == c; });
        // An assert, because the iterator is used on the next line and must not be the end.
        ASSERT_NE(it, pool.end());
        Click(*it);
        pool.erase(it);
    }
    EXPECT_EQ(answer->text(), "BUAH NAGA");
    game->OnConfirmAnswer();
    EXPECT_EQ(successes, 1);
}

TEST_F(WordLevelsTest, HangmanRevealsWordsAsTheirLettersAreFound) {
    // The node After stands behind the authored word text, so the test can see that the text made
    // for the second word is put between them, at sibling index 1, and not at the end.
    Level("HangmanGames", R"(, "_answer": "TAHU TEMPE", "answerText": {"ref": "word"})",
          R"({"name": "Words", "components": [{"type": "VerticalLayoutGroup"}], "children": [
               {"name": "Word", "components": [{"type": "Text", "id": "word", "fields": {"color": "#3a2e5c"}}]},
               {"name": "After"}]},
             {"name": "X", "components": [{"type": "Image"}, {"type": "Button"}]})");
    auto* game = static_cast<HangmanGames*>(level);
    auto* keyX = root->Find("X")->GetComponent<platform::Button>();
    EXPECT_TRUE(log.Contains("Total words: 2"));
    ASSERT_EQ(game->textwordList().size(), 2u);
    auto* first = game->textwordList()[0].get();
    auto* second = game->textwordList()[1].get();
    EXPECT_EQ(second->node().name(), "Answer text 2");
    EXPECT_EQ(second->node().siblingIndex(), 1);
    // Each letter is kept once, in the order it first appears, and the space is left out: TAHU
    // gives T, A, H, U, and TEMPE adds only E, M and P.
    EXPECT_EQ(std::string(game->answerInAlphabet().begin(), game->answerInAlphabet().end()), "TAHUEMP");
    // The space between the words is kept in the pattern and is not a letter to guess.
    EXPECT_EQ(game->showedAnswer, "____ _____");
    // One slot per letter from the start: the word lengths can be read.
    EXPECT_EQ(first->text(), "_  _  _  _");
    EXPECT_EQ(second->text(), "_  _  _  _  _");
    EXPECT_EQ(first->color.a, 1);

    struct Guess {
        std::string letter;
        bool wrong;
        std::string pattern;
    };
    // A found letter opens every place it stands in: T shows in both words, and E twice in TEMPE.
    // P is left out, so the loop ends one letter short of success.
    const std::vector<Guess> guesses = {
        // A letter already tried, found or not (in either case), costs nothing again.
        {"T", false, "T___ T____"}, {"T", false, "T___ T____"}, {"X", true, "T___ T____"}, {"X", false, "T___ T____"},
        {"t", false, "T___ T____"},
        {"A", false, "TA__ T____"}, {"H", false, "TAH_ T____"}, {"U", false, "TAHU T____"}, {"E", false, "TAHU TE__E"},
        {"M", false, "TAHU TEM_E"},
    };
    for (const auto& g : guesses) {
        SCOPED_TRACE(g.letter);
        // The count runs on over the whole level, so each guess is judged by how much it adds.
        const int before = wrongs;
        game->InputAnswer(g.letter);
        EXPECT_EQ(wrongs - before, g.wrong ? 1 : 0);
        EXPECT_EQ(game->showedAnswer, g.pattern);
    }
    // Nothing in the JSON but the node's name ties this key to the letter X.
    EXPECT_FALSE(keyX->interactable) << "a tried letter's key is greyed out";
    EXPECT_EQ(first->text(), "T  A  H  U");
    EXPECT_EQ(second->text(), "T  E  M  _  E");
    // Showing the letters must leave the authored text colour #3a2e5c as it was.
    EXPECT_EQ(first->color, (platform::Color{0x3a / 255.f, 0x2e / 255.f, 0x5c / 255.f, 1}));
    // The last missing letter, given through the char form of the call. The success is not
    // reported at once but has to arrive within the 1.8 seconds below.
    game->InputAnswer('P');
    EXPECT_EQ(successes, 0);
    // Letters tapped while the full word waits for its success cost nothing.
    game->InputAnswer("Z");
    game->InputAnswer("T");
    // Still the single wrong move from X: neither the new letter Z nor the repeated T may add to
    // it while the success is pending.
    EXPECT_EQ(wrongs, 1);
    Advance(1.8);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(level->isClear());
}

// Spaces are dropped and case is ignored, but then the whole text must agree: KERETA is too short,
// kereta apii has one letter too many, and an empty answer does not match.
TEST_F(WordLevelsTest, PictureGuessIgnoresSpacesAndCase) {
    struct Case {
        const char* answer;
        bool matches;
    };
    for (const Case& c : std::vector<Case>{{"KERETAAPI", true}, {"kereta api", true}, {"K E R E T A A P I", true},
                                           {"KERETA", false}, {"", false}, {"kereta apii", false}})
        EXPECT_EQ(TebakGambar::Matches(c.answer, "Kereta Api"), c.matches) << c.answer;
}

TEST_F(WordLevelsTest, APictureGuessTakesTheWordsPlayersUse) {
    // The accepted list holds a lone space on purpose. Without its spaces it is empty, and it must
    // not make an empty guess count as right.
    Level("TebakGambar", R"(, "_kunciJawaban": "papan ketik", "acceptedAnswers": ["KEYBOARD", "kibor", " "])", "");
    auto* game = static_cast<TebakGambar*>(level);
    struct Case {
        const char* answer;
        bool right;
    };
    // Both the main answer and the accepted words are compared without spaces or case, so
    // PAPANKETIK and KEY BOARD are right.
    for (const Case& c : std::vector<Case>{{"PAPAN KETIK", true}, {"PAPANKETIK", true}, {"keyboard", true}, {"KEY BOARD", true},
                                           {"KIBOR", true}, {"", false}, {" ", false}, {"GAJAH", false}}) {
        EXPECT_EQ(game->Accepts(c.answer), c.right) << c.answer;
    }
    // Accepts only tests a word, while CheckAnswer reports to the level. The counts below
    // therefore come from these two calls and not from the loop above.
    game->CheckAnswer("GAJAH");
    game->CheckAnswer("Keyboard");
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(level->isClear());
}

TEST_F(WordLevelsTest, KeyboardTypesUpToItsLimitAndSubmitsToTheLevel) {
    // Key K has no alphabetChar and takes its letter from its one-letter node name. Space sets its
    // character in the fields. Nameless has neither, which gives the message checked below.
    Level("TebakGambar", R"(, "_kunciJawaban": "Kereta Api", "keyboard": {"ref": "kb"})",
          R"({"name": "Typed", "components": [{"type": "Text", "id": "typed"}]},
             {"name": "Keyboard", "components": [{"type": "VirtualKeyboard", "id": "kb", "fields": {"parent": {"ref": "game"},
                "insertedAnswerText": {"ref": "typed"}, "backSpace": {"ref": "del"}, "resetAnswer": {"ref": "reset"}, "submitButton": {"ref": "send"}}}],
              "children": [
                {"name": "K", "components": [{"type": "Image"}, {"type": "AlphabetKeyboard", "fields": {"keyboardManager": {"ref": "kb"}}}]},
                {"name": "Space", "components": [{"type": "Image"}, {"type": "AlphabetKeyboard", "fields": {"alphabetChar": " ", "keyboardManager": {"ref": "kb"}}}]},
                {"name": "Nameless", "components": [{"type": "Image"}, {"type": "AlphabetKeyboard"}]},
                {"name": "Del", "components": [{"type": "Image"}, {"type": "Button", "id": "del"}]},
                {"name": "Reset", "components": [{"type": "Image"}, {"type": "Button", "id": "reset"}]},
                {"name": "Send", "components": [{"type": "Image"}, {"type": "Button", "id": "send"}]}]})");
    EXPECT_TRUE(log.Contains("alphabet char is null!"));
    auto* kb = root->Find("Keyboard")->GetComponent<VirtualKeyboard>();
    auto* typed = root->Find("Typed")->GetComponent<platform::Text>();
    auto* key = root->Find("Keyboard/K")->GetComponent<Keyboard::AlphabetKeyboard>();
    EXPECT_EQ(key->alphabetChar, 'K');

    // 26 key presses are taken, the 27th is refused.
    for (int i = 0; i < 27; ++i) key->OnPointerDown({});
    EXPECT_EQ(kb->_insertedAnswer.size(), 26u);
    // Counted and not just looked for: the 26 accepted presses must not log the message as well.
    EXPECT_EQ(log.Count("The answer is too long."), 1);
    root->Find("Keyboard/Reset")->GetComponent<platform::Button>()->Press();
    EXPECT_EQ(typed->text(), "");

    struct StringCase {
        std::size_t before, added;
        bool taken;
    };
    // A string is taken whole or not at all, and may bring the text to 25 letters at most: 22 + 3
    // = 25 is taken, while 23 + 3 = 26 and 0 + 26 are refused. Single key presses go up to 26.
    for (const StringCase& c : std::vector<StringCase>{{23, 3, false}, {22, 3, true}, {0, 25, true}, {0, 26, false}}) {
        kb->ResetAnswer();
        kb->AddAlphabetAnswer(std::string(c.before, 'A'));
        kb->AddAlphabetAnswer(std::string(c.added, 'B'));
        EXPECT_EQ(kb->_insertedAnswer.size(), c.taken ? c.before + c.added : c.before) << c.before << "+" << c.added;
    }

    kb->ResetAnswer();
    // Deleting from an empty text only logs a message and does nothing else.
    root->Find("Keyboard/Del")->GetComponent<platform::Button>()->Press();
    EXPECT_TRUE(log.Contains("Inserted text already empty."));
    kb->AddAlphabetAnswer(std::string("kereta"));
    root->Find("Keyboard/Space")->GetComponent<Keyboard::AlphabetKeyboard>()->OnPointerDown({});
    // The extra x is there for the delete key to remove, which leaves kereta api.
    kb->AddAlphabetAnswer(std::string("apix"));
    root->Find("Keyboard/Del")->GetComponent<platform::Button>()->Press();
    EXPECT_EQ(typed->text(), "kereta api");
    root->Find("Keyboard/Send")->GetComponent<platform::Button>()->Press();
    // The log shows the answer as it was typed and the expected one with its space already
    // removed. They differ in case and in the space, and the answer is still right.
    EXPECT_TRUE(log.Contains("answer: kereta api, kunci jawaban: KeretaApi"));
    EXPECT_EQ(successes, 1);
    // Submitting empties the typed text, so the next answer starts from nothing.
    EXPECT_EQ(kb->_insertedAnswer, "");
}

TEST_F(WordLevelsTest, TheCursorBlinksUntilTheLevelIsClear) {
    Level("TebakGambar", R"(, "_kunciJawaban": "AB", "keyboard": {"ref": "kb"})",
          R"({"name": "Typed", "components": [{"type": "Text", "id": "typed"}]},
             {"name": "Keyboard", "components": [{"type": "VirtualKeyboard", "id": "kb", "fields": {"parent": {"ref": "game"},
                "insertedAnswerText": {"ref": "typed"}}}]})");
    auto* kb = root->Find("Keyboard")->GetComponent<VirtualKeyboard>();
    auto* typed = root->Find("Typed")->GetComponent<platform::Text>();
    // Typing redraws the text at once and without a cursor.
    kb->AddAlphabetAnswer('A');
    EXPECT_EQ(typed->text(), "A");
    // The cursor takes one place after the text and switches between a space and an underscore:
    // the space is seen after 0.7 seconds and the underscore 0.66 seconds later.
    Advance(0.7);
    EXPECT_EQ(typed->text(), "A ");
    Advance(0.66);
    EXPECT_EQ(typed->text(), "A_");
    kb->AddAlphabetAnswer('B');
    kb->OnSubmitButtonClick();
    EXPECT_TRUE(level->isClear());
    // Gives a running blink time to notice that the level is clear. The test does not fix which
    // text is left at that point, only that it no longer changes.
    Advance(3);
    const std::string last = typed->text();
    Advance(1.5);
    EXPECT_EQ(typed->text(), last);  // the blinking has stopped
}

}  // namespace
}  // namespace level_tests
