#include "utils/joining.h"

QString joinPresent(const QStringList& parts, const QString& separator) {
    QStringList present;
    for (const QString& part : parts) {
        if (const QString text = part.trimmed(); !text.isEmpty())
            present << text;
    }
    return present.join(separator);
}
