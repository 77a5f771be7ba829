#pragma once

#include <QString>

#include <exception>

/// The one exception type that operations fail with. The host throws it and App catches it, which on macOS needs the
/// type to be visible in both.
class [[clang::type_visibility("default")]] Failure : public std::exception {
public:
    enum class Kind {
        Refused,     ///< The backend or a rule of ours said no; the message is meant for the user.
        SignedOut,   ///< The backend no longer takes the token: the sign-in is over.
        Connection,  ///< No connection could be made.
        HostLookup,  ///< The host name is unknown.
        Timeout,     ///< The deadline passed.
        Transport,   ///< The exchange broke in another way; the request may have arrived.
        ServerError, ///< The backend failed while it handled the request, which may have been carried out.
        Format,      ///< The data is not what was expected.
        Unavailable, ///< This machine lacks the component.
        Platform,    ///< A native component failed.
    };

    explicit Failure(QString message, Kind kind = Kind::Refused);

    Kind kind() const { return m_kind; }
    /// Whether the network is at fault, and not the reply.
    bool isNetwork() const;
    /// The text form: "Exception: " and the message as it was raised.
    QString text() const;
    /// The text form without any "Exception: ", also those of failures that it wraps.
    QString message() const;
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QByteArray m_utf8;
    Kind m_kind;
};
