#pragma once

#include "platform/app_entry.h"
#include "platform/subscription.h"

#include <QWidget>

#include <optional>

/// The one window. It owns the native components and the application's view, which fills it.
class MainWindow : public QWidget {
public:
    ~MainWindow() override;

    /// The whole set-up: registers the components, sizes the window and starts the application in it.
    void awakeFromNib(AppEntry startApp);
    /// Centres the window in an area, shrinking it, and its minimum, where the area is too small for them.
    void placeIn(const QRect& area);

    ComponentRegistry& registry() { return m_registry; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void bringToFront();

    ComponentRegistry m_registry;
    Subscription m_laterLinks;
    std::unique_ptr<QWidget> m_view;
    /// Where the pointer took hold of the window, while we move it ourselves.
    std::optional<QPoint> m_grip;
};
