#pragma once

#include "toolkit/json.h"

#include <ostream>

// How GoogleTest shows our values in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toStdString();
}

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump().toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
