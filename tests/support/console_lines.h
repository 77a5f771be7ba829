#pragma once

#include <QStringList>
#include <QtGlobal>

/// The console lines that the program writes while it lives.
class ConsoleLines {
public:
    ConsoleLines() {
        s_current = this;
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            s_current->lines << line;
        });
    }
    ~ConsoleLines() {
        qInstallMessageHandler(nullptr);
        s_current = nullptr;
    }
    Q_DISABLE_COPY_MOVE(ConsoleLines)

    QString text() const { return lines.join('\n'); }

    QStringList lines;

private:
    static inline ConsoleLines* s_current = nullptr;
};
