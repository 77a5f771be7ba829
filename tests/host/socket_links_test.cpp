#include "host/components/socket_links.h"

#include "host/files.h"
#include "support/printers.h"
#include "support/waiting.h"

namespace {

const QString callback = "tilvana://auth/callback?data=%7B%22name%22%3A%22a%2Bb%26c%0A%22%7D";

TEST(SocketLinks, TheInitialLinkIsTheArgumentOfOurScheme) {
    EXPECT_EQ(SocketLinks({"Tilvana", "https://example.org", callback}).initialLink(), QUrl{callback});
    EXPECT_EQ(SocketLinks({"Tilvana", "https://example.org"}).initialLink(), std::nullopt);
}

TEST(SocketLinks, LaterStartsHandTheirLinksToTheFirst) {
    writeFile(SocketLinks::socketPath(), "left by a crash");
    EXPECT_FALSE(SocketLinks::handOver(callback));

    SocketLinks first{{}};
    QStringList received;
    const auto listening = first.laterLinks.listen([&](const QUrl& link) { received << link.toEncoded(); });
    EXPECT_TRUE(isPrivate(SocketLinks::socketPath()));
    {
        const SocketLinks secondWindow{{}};
    }

    const QString longLink = "tilvana://auth-callback?data=" + QString{50'000, 'A'};
    for (const QString& link : {callback, QString{"file:///etc/passwd"}, longLink})
        EXPECT_TRUE(SocketLinks::handOver(link));
    waitUntil([&] { return received.size() >= 2; });
    EXPECT_THAT(received, testing::UnorderedElementsAre(callback, longLink));
}

} // namespace
