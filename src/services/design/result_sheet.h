#pragma once

#include "services/design/orvanta_bottom_sheet.h"

/// A badge that grows into view, over a centred title and a line of text.
struct ResultHeader : View {
    struct Options {
        Glyph icon;
        QColor tone;
        QString title;
        QString text;
        QColor textColor;
    };

    explicit ResultHeader(const Options& options);
};

/// How something has ended: a header and details that scroll, over buttons that stay.
struct ResultView : View {
    ResultView(View header, View details, View buttons);
};

/// A spinner in the middle, and what is being waited for.
struct LoadingView : View {
    explicit LoadingView(const QString& title, const QString& text = {});
};

/// A sheet that only tells something. Its description receives the callback that closes it.
class ResultSheet : public Sheet {
public:
    explicit ResultSheet(std::function<View(Callback close)> describe) : m_describe(std::move(describe)) {}

    View build() override { return m_describe(action(&Sheet::close)); }

private:
    std::function<View(Callback)> m_describe;
};
