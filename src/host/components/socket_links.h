#pragma once

#include "platform/desktop.h"

#include <QLocalServer>

/// Links from the command line. The system starts the program anew for each link, so the first start listens on a
/// socket that only this user can reach, and later ones hand their link over.
class SocketLinks : public IncomingLinks {
public:
    explicit SocketLinks(const QStringList& arguments);

    std::optional<QUrl> initialLink() const override { return m_initialLink; }

    static std::optional<QUrl> linkAmong(const QStringList& arguments);
    /// False when no program is running that could take the link.
    static bool handOver(const QUrl& link);
    /// Empty when the user has no private folder for it.
    static QString socketPath();

private:
    void listen();
    void receiveFrom(QLocalSocket* sender);

    std::optional<QUrl> m_initialLink;
    QLocalServer m_server;
};
