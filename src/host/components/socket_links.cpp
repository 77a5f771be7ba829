#include "host/components/socket_links.h"

#include "platform/log.h"

#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int patienceMs = 2000;

bool connectToRunningProgram(QLocalSocket& socket) {
    socket.connectToServer(SocketLinks::socketPath());
    return socket.waitForConnected(patienceMs);
}

} // namespace

SocketLinks::SocketLinks(const QStringList& arguments) : m_initialLink(linkAmong(arguments)) {
    if (QLocalSocket probe; !connectToRunningProgram(probe))
        listen();
}

std::optional<QUrl> SocketLinks::linkAmong(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (const QUrl url{argument}; url.isValid() && url.scheme() == "tilvana")
            return url;
    }
    return std::nullopt;
}

bool SocketLinks::handOver(const QUrl& link) {
    QLocalSocket socket;
    if (!connectToRunningProgram(socket))
        return false;
    socket.write(link.toEncoded() + '\n');
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(patienceMs))
            return false;
    }
    return true;
}

QString SocketLinks::socketPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString{} : folder + "/tilvana-links";
}

void SocketLinks::listen() {
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* sender = m_server.nextPendingConnection())
            receiveFrom(sender);
    });
    // With this option Qt also replaces a socket that a crash left behind.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(socketPath()))
        Log::warning("Links will not reach this window: " + m_server.errorString());
}

void SocketLinks::receiveFrom(QLocalSocket* sender) {
    QObject::connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
    QObject::connect(sender, &QLocalSocket::readyRead, &m_server, [this, sender] {
        if (!sender->canReadLine())
            return;
        if (const auto link = linkAmong({sender->readLine().trimmed()}))
            laterLinks.send(*link);
    });
}
