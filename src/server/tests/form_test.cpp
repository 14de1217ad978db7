/*
 * Feeds raw form bodies to CheckQuestionForm without a server and checks the HTTP status each one
 * earns: 415 for another content type, 400 for a bad field, 200 otherwise. The table covers the
 * limits of each field, repeated fields and malformed UTF-8, and a last call looks at the trimmed
 * values themselves.
 */
#include "server/dev_server.h"

#include <gtest/gtest.h>

using Lumiray::Server::CheckQuestionForm;

namespace {
constexpr const char* kForm = "application/x-www-form-urlencoded";
}

TEST(QuestionForm, FieldsAreCheckedAndTrimmed) {
    // One character past the limit: the table also holds a name of 60 characters, which is
    // accepted.
    const std::string longName(61, 'a');
    const std::string longIdea(1001, 'b');
    const struct {
        const char* contentType;
        // A std::string and not a pointer, since some bodies are put together from longName,
        // longIdea or a repeated letter.
        std::string body;
        int status;
    } cases[] = {
        {kForm, "name=Budi&idea=Apa%20itu%3F&category=0", 200},
        {kForm, "name=%20%20Sari%20&idea=x&category=7", 200},
        {kForm, "name=Ani&idea=%F0%9F%98%80%20emoji%20boleh&category=3", 200},
        {kForm, "name=" + std::string(60, 'a') + "&idea=x&category=1", 200},
        {"text/plain", "name=Budi&idea=x&category=0", 415},
        {kForm, "idea=x&category=0", 400},                      // no name
        {kForm, "name=%20%20&idea=x&category=0", 400},          // blanks only
        {kForm, "name=" + longName + "&idea=x&category=0", 400},
        {kForm, "name=a&idea=" + longIdea + "&category=0", 400},
        {kForm, "name=a&idea=x&category=8", 400},               // eight categories: 0 to 7
        {kForm, "name=a&idea=x&category=-1", 400},
        {kForm, "name=a&idea=x&category=1e1", 400},
        {kForm, "name=a&idea=x&category=", 400},
        {kForm, "name=a&idea=x&category=1&category=2", 400},    // given twice
        {kForm, "name=a%00b&idea=x&category=1", 400},           // control character
        {kForm, "name=a%C3&idea=x&category=1", 400},            // broken UTF-8
        {kForm, "name=a%C0%AFb&idea=x&category=1", 400},        // overlong "/"
        {kForm, "name=a%E0%80%AFb&idea=x&category=1", 400},     // overlong "/" in three bytes
        {kForm, "name=a%F0%80%80%AFb&idea=x&category=1", 400},  // overlong "/" in four bytes
        {kForm, "name=a%ED%A0%80b&idea=x&category=1", 400},     // a surrogate half
        {kForm, "name=a%F4%90%80%80b&idea=x&category=1", 400},  // past U+10FFFF
        {kForm, "name=a%FF%FE%80&idea=x&category=1", 400},
        {kForm, "name=%C3%A9%E2%82%AC%F4%8F%BF%BF&idea=x&category=1", 200},  // é, €, U+10FFFF
    };
    for (const auto& c : cases) {
        // With 8 categories the valid numbers are 0 to 7. On a mismatch the body and the reason
        // given are printed, which tells the cases apart.
        auto check = CheckQuestionForm(c.contentType, c.body, 8);
        EXPECT_EQ(check.status, c.status) << c.body << ": " << check.reason;
    }
    // Blanks go from both ends, and so does the line feed %0A at the end of the idea; the blank
    // inside "Tebak aku" stays.
    auto ok = CheckQuestionForm(kForm, "name=%20%20Sari%20&idea=%20Tebak%20aku%0A&category=7", 8);
    EXPECT_EQ(ok.question.Name, "Sari");
    EXPECT_EQ(ok.question.Idea, "Tebak aku");
    EXPECT_EQ(ok.question.Category, 7);
}
