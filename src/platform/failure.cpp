#include "platform/failure.h"

namespace {
constexpr QLatin1String prefix{"Exception: "};
}

Failure::Failure(QString message, Kind kind) : m_utf8(message.toUtf8()), m_kind(kind) {}

bool Failure::isNetwork() const {
    return m_kind == Kind::Connection || m_kind == Kind::HostLookup || m_kind == Kind::Timeout
        || m_kind == Kind::Transport;
}

QString Failure::text() const {
    return prefix + QString::fromUtf8(m_utf8);
}

QString Failure::message() const {
    return text().remove(prefix);
}
