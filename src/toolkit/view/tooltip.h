#pragma once

#include "toolkit/clock.h"

#include <QPointer>
#include <QWidget>

/// A label that appears below a widget after the pointer has rested on it. Unlike QToolTip it never reads markup.
class Tooltip {
public:
    ~Tooltip() { dismiss(); }

    void arm(QWidget& anchor, const QString& text);
    void dismiss();

private:
    void show(QWidget& anchor, const QString& text);

    Timer m_timer;
    QPointer<QWidget> m_label;
};
