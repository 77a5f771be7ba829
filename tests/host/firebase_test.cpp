#include "host/components/firebase.h"

#include "sandbox/firebase_routes.h"
#include "support/sandbox_test.h"
#include "toolkit/http.h"

namespace {

using Kind = Failure::Kind;

struct FirebaseTest : SandboxTest {
    FirebaseTest() {
        sandbox::addFirebaseRoutes(server);
        app->initializeApp(settings().firebase);
    }

    Task<FirebaseStorage::Snapshot> upload(const FirebaseStorage::Reference& reference = {.path = "a.pdf"}) {
        return storage.putData(reference, bytes, {"public, max-age=31536000", "application/pdf"});
    }

    QByteArray bytes = QByteArray{"%PDF\r\n\r\n--\0\xff\r\n", 14};
    std::shared_ptr<FirebaseApp> app = std::make_shared<FirebaseApp>();
    std::shared_ptr<RestFirebaseAuth> auth = std::make_shared<RestFirebaseAuth>(app);
    RestFirebaseStorage storage{app, auth};
};

TEST_F(FirebaseTest, AnAnonymousUserUploadsAFileThatAnyoneWithItsUrlCanFetch) {
    EXPECT_FALSE(auth->hasCurrentUser());
    await(auth->signInAnonymously());
    EXPECT_TRUE(auth->hasCurrentUser());

    const FirebaseStorage::Reference reference{"gs://other", "/chat/Müller & Co+1 %41/17.PDF"};
    const auto snapshot = await(upload(reference));
    EXPECT_EQ(snapshot.state, FirebaseStorage::Snapshot::State::Success);
    EXPECT_EQ(snapshot.bytesTransferred, bytes.size());
    const sandbox::Request sent = server.requests().back();
    EXPECT_EQ(sent.target, "/firebase-storage/v0/b/other/o?name=chat%2FM%C3%BCller%20%26%20Co%2B1%20%2541%2F17.PDF");
    EXPECT_TRUE(sent.body.contains(R"("cacheControl":"public, max-age=31536000")"));

    const Http::Response fetched = await(Http::send({.url = await(storage.getDownloadUrl(reference))}));
    EXPECT_EQ(fetched.body, bytes);
    EXPECT_EQ(fetched.contentType, "application/pdf");
}

TEST_F(FirebaseTest, AUserWhoseTokenIsAboutToExpireIsSignedOut) {
    server.script("*", {.reply = Reply::json({{"idToken", "short-lived"}, {"expiresIn", "10"}})});
    await(auth->signInAnonymously());
    EXPECT_FALSE(auth->hasCurrentUser());
}

/// A sign-in that would be taken but for the secret that pads it out to `size` bytes. Its letters vary, so that it
/// stays that large on the way.
Reply signInPaddedTo(qsizetype size) {
    QByteArray text = R"({"idToken":"valid","expiresIn":"3600","padding":")";
    for (quint32 seed = 1; text.size() < size - 2; seed = seed * 1664525 + 1013904223)
        text += static_cast<char>('a' + (seed >> 24) % 26);
    return Reply{200, text + R"("})", "application/json"};
}

TEST_F(FirebaseTest, BadRepliesFailWithoutQuotingTheAddressOrTheBody) {
    constexpr qsizetype pastAnyAnswer = 2 * 1024 * 1024;
    const std::pair<sandbox::Script, Kind> cases[]{
        {{.reply = Reply::refusal(400, "secret")}, Kind::Refused},
        {{.reply = Reply{.body = "<html>secret"}}, Kind::Format},
        {{.reply = Reply::ok()}, Kind::Format},
        {{.delivery = Delivery::Truncated}, Kind::Transport},
        {{.reply = signInPaddedTo(pastAnyAnswer)}, Kind::Format},
        // Written as it is read, with no length announced, and the rest held back: it is refused as it arrives.
        {{.reply = signInPaddedTo(pastAnyAnswer + 2 * sandbox::Script::packingLag),
             .replyPauseAfter = pastAnyAnswer + sandbox::Script::packingLag},
            Kind::Format},
    };
    for (const auto& [script, kind] : cases) {
        server.script("*", script);
        const Failure failure = failureOf(auth->signInAnonymously()).value();
        EXPECT_EQ(failure.kind(), kind);
        EXPECT_FALSE(failure.text().contains(QRegularExpression{"secret|padding|127|sandbox"})) << failure.what();
        EXPECT_FALSE(auth->hasCurrentUser());
        release();
    }
    EXPECT_EQ(failureOf(upload()).value().kind(), Kind::Refused);
    EXPECT_EQ(failureOf(storage.getDownloadUrl({.path = "a.pdf"})).value().kind(), Kind::Refused);
}

TEST_F(FirebaseTest, NothingIsSentWithoutADefaultAppOrABucket) {
    const auto unconfigured = std::make_shared<FirebaseApp>();
    EXPECT_THROW(unconfigured->initializeApp({.authUrl = server.url()}), Failure);
    EXPECT_TRUE(failureOf(RestFirebaseAuth{unconfigured}.signInAnonymously()));

    settings().firebase.storageBucket.clear();
    app->initializeApp(settings().firebase);
    EXPECT_TRUE(failureOf(upload()));
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
