#pragma once

#include "toolkit/views.h"

// The pieces of every chat: a message in its bubble, and the field in which the next one is written. Each thread
// wraps them in an entrance of its own.

struct ChatBubble : View {
    struct Options {
        /// Own messages stand on the right, solid; the others on the left, faint.
        bool isOwn = false;
        View content;
        /// Under the bubble; an empty one leaves no line.
        QString time;
        /// Under the content of a message that waits for the backend.
        bool isPending = false;
        /// Pictures bring a frame of their own.
        bool isFramed = true;
    };

    explicit ChatBubble(Options options);

    /// A message's text, plain as it was typed, in the colours of its bubble.
    static View text(const QString& text, bool isOwn);
    static QColor foregroundColor(bool isOwn);
    static QColor fillColor(bool isOwn);
};

struct ChatComposer : View {
    struct Options {
        TextController controller;
        QString hint;
        /// Sends; it is refused while nothing can be sent.
        Callback onSend;
        bool canSend = false;
        bool isSending = false;
        /// Before the field, such as the attach control.
        View leading;
    };

    explicit ChatComposer(Options options);
};
