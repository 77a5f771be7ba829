#include "sandbox/marketplace.h"

#include <csignal>
#include <cstdio>

namespace {

constexpr int defaultPort = 8787;

std::optional<int> portFrom(const QStringList& arguments) {
    if (arguments.isEmpty())
        return defaultPort;
    bool isValid = arguments.size() == 2 && arguments[0] == "--port";
    const int port = isValid ? arguments[1].toUShort(&isValid) : 0;
    return isValid ? std::optional{port} : std::nullopt;
}

/// Comes before the server starts, so that its threads leave these signals to the main one.
sigset_t blockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

void printWelcome(const QString& url) {
    using namespace sandbox;
    std::printf("The sandbox listens on %s\n", qPrintable(url));
    std::printf("  Demo sign-in:    %s / %s\n", demoBuyer.username, demoBuyer.password);
    std::printf("  With two-factor: %s / %s, code %s\n", twoFactorBuyer.username, twoFactorBuyer.password,
        twoFactorBuyer.twoFactorCode);
    std::printf("  Needs approval:  %s / %s\n", groupMember.username, groupMember.password);
    std::printf("  Approves it:     %s / %s\n", groupOwner.username, groupOwner.password);
    std::printf("  At checkout:     any card is charged except %s, which is declined\n", declinedCardNumber);
    std::printf("                   any business gets Net 30 and 60 except \"%s\" and \"%s\"\n", rejectedBusinessName,
        pendingBusinessName);
    std::printf("                   the registries know \"%s\" and \"%s\" vaguely and cannot look up \"%s\"\n",
        smallBusinessName, vagueBusinessName, unlistedBusinessName);
    std::printf("  Messages:        %s and %s write to each other; sellers and drivers answer by themselves,\n"
                "                   and their answer shows when the thread is opened again\n",
        demoBuyer.username, groupMember.username);
    std::printf("  Saving methods:  IBANs, US routing numbers and SWIFT codes are checked as a bank would,\n"
                "                   e.g. DE89 3704 0044 0532 0130 00, 021000021, DEUTDEFF\n");
    std::fflush(stdout);
}

void printMail(const sandbox::Mail& mail) {
    std::printf("E-mail to %s: %s %s\n", qPrintable(mail.to), qPrintable(mail.subject), qPrintable(mail.code));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const auto port = portFrom(QStringList(argv + 1, argv + argc));
    if (!port) {
        std::fputs("Usage: tilvana-sandbox [--port N]\n", stderr);
        return 2;
    }

    const sigset_t stopSignals = blockStopSignals();
    sandbox::Server server;
    server.setRecording(false);
    if (!server.start(*port)) {
        std::fprintf(stderr, "The sandbox cannot listen on port %d: is another one running?\n", *port);
        return 1;
    }
    sandbox::Marketplace marketplace{server};
    marketplace.onMail = printMail;
    printWelcome(server.url());

    int received = 0;
    sigwait(&stopSignals, &received);
}
