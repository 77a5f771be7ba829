#pragma once

#include <QProcess>
#include <xcb/xcb.h>

inline constexpr int patienceMs = 60'000;

/// A screen of its own, without a window manager.
class VirtualDisplay {
public:
    VirtualDisplay() {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "2560x1440x24", "-nolisten", "tcp", "-noreset"});
        while (!m_server.canReadLine()) {
            if (!m_server.waitForReadyRead(patienceMs))
                throw std::runtime_error{"Xvfb did not start: " + m_server.readAllStandardError().toStdString()};
        }
        m_name = ':' + m_server.readLine().trimmed();
    }

    ~VirtualDisplay() {
        m_server.terminate();
        m_server.waitForFinished();
    }

    const QByteArray& name() const { return m_name; }

    void start(QProcess& process, const QString& program, const QStringList& arguments = {}) const {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_name);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // Keeps the program away from the user's keyring.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        // The system's graphics and font libraries keep memory until the end; the other tests look for our leaks.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
    }

    QString xdotool(const QStringList& arguments) const {
        QProcess process;
        start(process, "xdotool", arguments);
        process.waitForFinished(patienceMs);
        return process.readAllStandardOutput().trimmed();
    }

    /// What a window manager sends when the user clicks the close button.
    void askToClose(xcb_window_t window) const {
        xcb_connection_t* connection = xcb_connect(m_name, nullptr);
        const auto atom = [&](std::string_view name) {
            const auto request = xcb_intern_atom(connection, false, name.size(), name.data());
            const QScopedPointer<xcb_intern_atom_reply_t, QScopedPointerPodDeleter> reply{
                xcb_intern_atom_reply(connection, request, nullptr)};
            return reply->atom;
        };
        const xcb_client_message_event_t message{
            .response_type = XCB_CLIENT_MESSAGE,
            .format = 32,
            .window = window,
            .type = atom("WM_PROTOCOLS"),
            .data = {.data32 = {atom("WM_DELETE_WINDOW")}},
        };
        const auto sent = xcb_send_event_checked(connection, false, window, 0, reinterpret_cast<const char*>(&message));
        free(xcb_request_check(connection, sent));
        xcb_disconnect(connection);
    }

private:
    QProcess m_server;
    QByteArray m_name;
};
