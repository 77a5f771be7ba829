#pragma once

#include "toolkit/json.h"

#include <QColor>
#include <QDateTime>

/// One of the first lines of an order in the history.
struct HistoryItem {
    QString name;
    /// With its fraction where it has one: "0.5", "2".
    QString quantity;
    /// An http(s) or "data:image" URL, or empty.
    QString picture;

    static HistoryItem read(const Json& item);
};

/// An order as the history shows it. Numbers may come as text.
struct HistoryOrder {
    QString number;
    double total = 0;
    QString status;
    /// As the backend wrote it; empty when it sent none.
    QString createdAt;
    /// The first two.
    std::vector<HistoryItem> firstItems;
    qsizetype itemCount = 0;

    static HistoryOrder read(const Json& order);
};

struct StatusLook {
    QString label;
    QColor color;
};

/// By the status in any letter case; one that is not known reads as its words in capitals, in grey.
StatusLook statusLook(const QString& status);
/// "Today, 09:05", "Yesterday, 14:30", else the date in the pattern and the time. Today and yesterday are those of this
/// computer's calendar; the date and time shown are those written, whatever their zone. A text that is no date is
/// shown as it stands.
QString formatHistoryDate(const QString& text, const QDateTime& now, const QString& datePattern);
/// With a fraction only when there is one.
QString quantityText(double quantity);
/// The picture as a URL that a picture view takes: a bare JPEG in Base64 becomes a data URL.
QString pictureSourceOf(const Json& item);
