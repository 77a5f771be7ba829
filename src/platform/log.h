#pragma once

#include <QString>

/// Console lines, each led by a mark of its kind. Never pass a token, password, code, card number or reply body.
namespace Log {
void line(const char* mark, const QString& text);
void success(const QString& text);
void info(const QString& text);
void warning(const QString& text);
void failure(const QString& text);
} // namespace Log
