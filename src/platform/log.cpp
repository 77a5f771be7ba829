#include "platform/log.h"

#include <QDebug>

void Log::line(const char* mark, const QString& text) {
    qInfo().noquote() << QString::fromUtf8(mark) << text;
}

void Log::success(const QString& text) {
    line("✅", text);
}

void Log::info(const QString& text) {
    line("ℹ️", text);
}

void Log::warning(const QString& text) {
    line("⚠️", text);
}

void Log::failure(const QString& text) {
    line("❌", text);
}
