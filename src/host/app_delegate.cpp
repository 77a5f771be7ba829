#include "host/app_delegate.h"

#include "host/app_library.h"
#include "host/components/socket_links.h"
#include "platform/log.h"

#include <QFileOpenEvent>

AppDelegate::AppDelegate(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Tilvana");
    setDesktopFileName("tilvana");
    setQuitOnLastWindowClosed(true);
}

int AppDelegate::run() {
    if (const auto link = SocketLinks::linkAmong(arguments()); link && SocketLinks::handOver(*link))
        return EXIT_SUCCESS;

    MainWindow window;
    try {
        window.awakeFromNib(loadAppEntry(appLibraryPath()));
    } catch (const std::exception& error) {
        Log::failure("Tilvana cannot start. " + QString::fromUtf8(error.what()));
        return EXIT_FAILURE;
    }
    m_window = &window;
    window.show();
    return exec();
}

bool AppDelegate::event(QEvent* event) {
    // macOS starts no second program for a link: it tells the running one.
    if (event->type() == QEvent::FileOpen && m_window) {
        if (const auto link = SocketLinks::linkAmong({static_cast<QFileOpenEvent*>(event)->url().toEncoded()}))
            m_window->registry().get<IncomingLinks>().laterLinks.send(*link);
        return true;
    }
    return QApplication::event(event);
}
