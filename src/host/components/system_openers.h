#pragma once

#include "platform/desktop.h"

#include <QDesktopServices>

#include <chrono>

/// Opens web, mail and telephone addresses and no others: links come from other users, and one to a file or a share
/// could start a program.
class SystemUrlOpener : public UrlOpener {
public:
    /// `launcher` is the desktop's program that hands an address to its application. Some launchers stay until that
    /// application ends: one still running after `patience` has found it.
    explicit SystemUrlOpener(QString launcher = defaultLauncher,
        std::chrono::milliseconds patience = std::chrono::seconds{5})
        : m_launcher(std::move(launcher)), m_patience(patience) {}

    bool canOpen(const QUrl& url) const override;
    bool open(const QUrl& url) override;
    Task<bool> openAndConfirm(QUrl url) override;

#ifdef Q_OS_MACOS
    static constexpr char defaultLauncher[] = "open";
#else
    static constexpr char defaultLauncher[] = "xdg-open";
#endif

private:
    QString m_launcher;
    std::chrono::milliseconds m_patience;
};

class SystemFileOpener : public FileOpener {
public:
    using Launcher = std::function<bool(const QUrl&)>;

    explicit SystemFileOpener(Launcher launch = QDesktopServices::openUrl) : m_launch(std::move(launch)) {}

    Task<Result> open(QString path) override;

private:
    Launcher m_launch;
};
