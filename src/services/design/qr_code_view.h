#pragma once

#include "toolkit/views.h"

/// The modules of a QR code, row by row: error-correction level L, in the smallest version that holds the text.
struct QrMatrix {
    int size = 0;
    std::vector<bool> modules;

    bool isDark(int x, int y) const { return modules[static_cast<size_t>(y) * size + x]; }
};
/// Empty for a text that no version holds.
QrMatrix encodeQrCode(const QString& text);

/// The QR code of a text in black square modules on white, with a quiet border, filling the area that it is given.
struct QrCodeView : View {
    QrCodeView(const QString& text, const QString& name);
};
