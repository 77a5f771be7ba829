#pragma once

#include "platform/desktop.h"

#include <QDesktopServices>

/// Opens web, mail and telephone addresses and no others: links come from other users, and one to a file or a share
/// could start a program.
class SystemUrlOpener : public UrlOpener {
public:
    bool canOpen(const QUrl& url) const override;
    bool open(const QUrl& url) override;
};

class SystemFileOpener : public FileOpener {
public:
    using Launcher = std::function<bool(const QUrl&)>;

    explicit SystemFileOpener(Launcher launch = QDesktopServices::openUrl) : m_launch(std::move(launch)) {}

    Task<Result> open(QString path) override;

private:
    Launcher m_launch;
};
