#include "host/main_window.h"

#include "host/plugin_registrant.h"
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {
constexpr QSize contentSize{1800, 1200};
constexpr QSize minimumContentSize{1600, 1000};
// The real height is known only once the window is on screen.
constexpr int titleBarAllowance = 40;
} // namespace

MainWindow::~MainWindow() {
    m_view.reset();
    // What the application left queued as it stopped may still use the components.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MainWindow::awakeFromNib(AppEntry startApp) {
    setWindowTitle("Tilvana");
    RegisterGeneratedPlugins(m_registry);
    m_laterLinks = m_registry.get<IncomingLinks>().laterLinks.listen([this](const QUrl&) { bringToFront(); });
    placeIn(screen()->availableGeometry());

    m_view.reset(startApp(m_registry));
    if (!m_view)
        throw Failure{"The application library gave no view", Failure::Kind::Platform};
    m_view->setParent(this);
    m_view->setGeometry(rect());
}

void MainWindow::placeIn(const QRect& area) {
    const QRect room = area.adjusted(0, titleBarAllowance, 0, 0);
    QRect content = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, contentSize.boundedTo(room.size()), area);
    content.moveTop(std::max(content.top(), room.top()));
    setMinimumSize(minimumContentSize.boundedTo(room.size()));
    setGeometry(content);
}

void MainWindow::resizeEvent(QResizeEvent*) {
    if (m_view)
        m_view->setGeometry(rect());
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // A press gets here only when nothing in the view wanted it: it is on the background.
    if (event->button() != Qt::LeftButton)
        return;
    // Without a window manager that moves windows, we follow the pointer ourselves.
    if (!windowHandle()->startSystemMove())
        m_grip = event->globalPosition().toPoint() - pos();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_grip && event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - *m_grip);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_grip.reset();
}

void MainWindow::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}
