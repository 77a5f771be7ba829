#include "components/assistant/assistant_answers.h"
#include "components/assistant/quibo_chat_page.h"
#include "platform/storage.h"
#include "sandbox/marketplace.h"
#include "services/backend/device_storage.h"
#include "services/design/desktop_sheet_navigator.h"
#include "support/waiting.h"
#include "support/window_test.h"

namespace {

constexpr char route[] = "POST /api/chat/quibo";

class QuiboChatPageTest : public WindowTest {
protected:
    QuiboChatPageTest() {
        show(Builder{[] { return OrvantaWindow{Row{Spacer{}, OrvantaBottomSheet::buildDesktopPanelHost(520)}}; }},
            {1000, 900});
        await(DeviceStorage::setString("auth_token", market.buyer().token()));
    }

    ~QuiboChatPageTest() override { closeWindow(); }

    std::shared_ptr<QuiboChatPage> open() {
        auto page = std::make_shared<QuiboChatPage>();
        OrvantaBottomSheet::open(page, {.placement = SheetPlacement::FullPage});
        settle();
        return page;
    }

    void ask(const QString& question) {
        type("Message Quibo", question);
        tap("Send Message");
    }

    static Json stored() {
        const auto text = component<Preferences>().getString(QuiboChatPage::historyKey);
        return text ? Json::parse(text->toUtf8()) : Json{};
    }

    static void store(const Json& history) {
        component<Preferences>().set(QuiboChatPage::historyKey, QString::fromUtf8(history.dump()));
    }

    sandbox::Marketplace market{server};
};

TEST_F(QuiboChatPageTest, TheBackendHearsTheQuestionWithTheTenOldestEntries) {
    Json::Array history;
    for (int index = 0; index < 24; ++index) {
        history.push_back({{"role", index % 2 ? "assistant" : "user"}, {"content", QString("Entry %1").arg(index)},
            {"timestamp", "2026-12-28T10:00:00.000"}});
    }
    store(history);
    const auto page = open();
    EXPECT_TRUE(sees("Entry 0")) << "It opens at the oldest entries";
    ask("  How many orders do I have?  ");

    const auto sent = server.requests(route);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["message"], "How many orders do I have?");
    EXPECT_EQ(sent[0].json["context"], assistantInstructions());
    const Json::Array& historySent = sent[0].json["history"].items();
    ASSERT_EQ(historySent.size(), 10u);
    EXPECT_EQ(historySent.front(), history.front());
    EXPECT_EQ(historySent.back(), history[9]);
    EXPECT_EQ(sent[0].headers.value("authorization"), "Bearer " + market.buyer().token());

    const QString answer = "You have placed 25 orders with Tilvana."; // The demo buyer's, but the cancelled one.
    EXPECT_TRUE(sees(answer));
    EXPECT_EQ(stored().size(), 26);
    EXPECT_EQ(stored().at(24)["role"], "user");
    EXPECT_EQ(stored().at(25)["content"], answer);
    EXPECT_EQ(page->messages().size(), 26u);
}

TEST_F(QuiboChatPageTest, WhatTheBackendDoesNotAnswerTheTableDoes) {
    const struct {
        const char* name;
        sandbox::Script script;
        QString answer;
    } cases[] = {
        {"a refusal", {}, localAnswer("What is Tilvana?")},
        {"no response", {.reply = Reply::json({{"response", nullptr}})}, "I couldn't generate a response."},
        {"a number", {.reply = Reply::json({{"response", 5}})}, localAnswer("What is Tilvana?")},
        {"a list", {.reply = Reply::json(Json::Array{})}, localAnswer("What is Tilvana?")},
        {"no reply", {.delivery = Delivery::Dropped}, localAnswer("What is Tilvana?")},
    };
    const auto page = open();
    for (const auto& [name, script, answer] : cases) {
        server.script(route, script);
        ask("What is Tilvana?");
        EXPECT_EQ(page->messages().back()["content"], answer) << name;
        EXPECT_EQ(page->messages().back()["role"], "assistant") << name;
    }
    EXPECT_EQ(stored().size(), 11) << "Every answer is kept, the table's too";
    EXPECT_TRUE(sees("Tilvana is a leading **US-based agricultural logistics platform**.")) << "Shown as plain text";
    screenshot("assistant-page");
}

TEST_F(QuiboChatPageTest, WithoutAStoredTokenTheQuestionGoesUnsignedAndTheTableAnswers) {
    await(DeviceStorage::remove("auth_token"));
    const auto page = open();
    ask("Show my recent orders");
    ASSERT_EQ(server.requests(route).size(), 1u);
    EXPECT_FALSE(server.requests(route)[0].headers.contains("authorization"));
    EXPECT_EQ(page->messages().back()["content"], localAnswer("Show my recent orders"));
}

TEST_F(QuiboChatPageTest, ALateAnswerGivesWayToTheTableAfterThirtySeconds) {
    const auto page = open();
    server.script(route, {.delivery = Delivery::Held});
    ask("How many orders do I have?");
    EXPECT_FALSE(isEnabled("Message Quibo") && findAll("Send Message").size() > 0) << "The spinner stands in its place";
    advance(30s);
    EXPECT_EQ(page->messages().back()["content"], localAnswer("How many orders do I have?"));
    release();
    EXPECT_EQ(page->messages().size(), 3u) << "The late reply is discarded";
}

TEST_F(QuiboChatPageTest, AClosedPageKeepsTheQuestionAndDropsItsAnswer) {
    const auto page = open();
    type("Message Quibo", "   ");
    EXPECT_FALSE(isEnabled("Send Message"));
    server.script(route, {.delivery = Delivery::Held});
    ask("How many orders do I have?");
    page->close();
    release();
    ASSERT_EQ(stored().size(), 2);
    EXPECT_EQ(stored().at(1)["content"], "How many orders do I have?");
}

TEST_F(QuiboChatPageTest, ClearingStoresNothingUntilTheNextQuestion) {
    open();
    ask("Hi");
    ASSERT_TRUE(stored().isArray());
    tap("Clear All");
    EXPECT_TRUE(TilvanaDesktopSheetStackController::instance().entries().empty())
        << "The question comes above the page, not into a tab that it covers";
    EXPECT_TRUE(sees("The whole conversation with Quibo is removed from this computer. This cannot be undone."));
    tap("Delete");
    EXPECT_TRUE(stored().isNull());
    EXPECT_FALSE(sees("Hi"));
    EXPECT_TRUE(sees("Hey! I'm Quibo, your AI assistant. How can I help you today?"));
}

TEST_F(QuiboChatPageTest, ItsBackButtonCloses) {
    const auto page = open();
    tap("Back");
    EXPECT_FALSE(page->isOpen());
    EXPECT_FALSE(sees("Always online"));
}

TEST_F(QuiboChatPageTest, AnUnreadableOrEmptyHistoryOpensWithTheWelcome) {
    for (const QString& text : {QString("[]"), QString("not json"), QString(R"({"role": "user"})"), QString("[1]")}) {
        component<Preferences>().set(QuiboChatPage::historyKey, text);
        const auto page = open();
        ASSERT_EQ(page->messages().size(), 1u) << text.toStdString();
        EXPECT_EQ(page->messages()[0]["content"], "Hey! I'm Quibo, your AI assistant. How can I help you today?");
        page->close();
        settle();
    }
}

} // namespace
