#pragma once

#include "host/main_window.h"

#include <QApplication>
#include <QPointer>

/// The program, from its start until its last window closes.
class AppDelegate : public QApplication {
public:
    AppDelegate(int& argc, char** argv);

    /// Gives the exit status.
    int run();

protected:
    bool event(QEvent* event) override;

private:
    QPointer<MainWindow> m_window;
};
