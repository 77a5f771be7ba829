#include "services/design/qr_code_view.h"

#include <QPainter>

#include <qrcodegen.hpp>

QrMatrix encodeQrCode(const QString& text) {
    using qrcodegen::QrCode;
    try {
        // Boosting would raise the level above L wherever the version has room for it.
        const QrCode code = QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(text.toUtf8().constData()),
            QrCode::Ecc::LOW, QrCode::MIN_VERSION, QrCode::MAX_VERSION, -1, false);
        QrMatrix matrix{code.getSize(), {}};
        matrix.modules.reserve(static_cast<size_t>(matrix.size) * matrix.size);
        for (int y = 0; y < matrix.size; ++y) {
            for (int x = 0; x < matrix.size; ++x)
                matrix.modules.push_back(code.getModule(x, y));
        }
        return matrix;
    } catch (const qrcodegen::data_too_long&) {
        return {};
    }
}

QrCodeView::QrCodeView(const QString& text, const QString& name)
    : View(Canvas{
          [matrix = encodeQrCode(text)](QPainter& painter, QSizeF size) {
              constexpr double quietBorder = 10;
              painter.fillRect(QRectF{{}, size}, Qt::white);
              if (matrix.size == 0)
                  return;
              const double side = std::min(size.width(), size.height()) - 2 * quietBorder;
              const double module = side / matrix.size;
              const QPointF origin{(size.width() - side) / 2, (size.height() - side) / 2};
              painter.setRenderHint(QPainter::Antialiasing, false);
              for (int y = 0; y < matrix.size; ++y) {
                  for (int x = 0; x < matrix.size; ++x) {
                      if (matrix.isDark(x, y))
                          painter.fillRect(QRectF{origin.x() + x * module, origin.y() + y * module, module, module}
                                               .adjusted(0, 0, 0.5, 0.5),
                              Qt::black);
                  }
              }
          },
          name,
      }) {}
