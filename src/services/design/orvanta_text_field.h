#pragma once

#include "toolkit/views.h"

/// Every text entry of the client: an editor on a filled surface whose outline shows hover and focus.
struct OrvantaTextField : View {
    using TextCallback = std::function<void(const QString&)>;

    struct Options {
        TextController controller;
        QString hintText;
        /// A caption above the field.
        QString label;
        std::optional<Glyph> prefixIcon;
        /// In place of an icon; it brings its own padding.
        View prefix;
        View suffix;
        bool obscureText = false;
        Qt::InputMethodHints keyboardType;
        std::vector<InputFormatter> inputFormatters;
        int minLines = 1;
        int maxLines = 1;
        std::optional<int> maxLength;
        /// Replaces the counter of a field with a maximum length; an empty one hides it.
        std::optional<QString> counterText;
        /// What the form's validation found; shown below the field.
        QString errorText;
        bool autofocus = false;
        bool enabled = true;
        Qt::Alignment textAlign = Qt::AlignLeft;
        std::optional<TextStyle> style;
        std::optional<Insets> contentPadding;
        TextCallback onChanged;
        TextCallback onSubmitted;
    };

    explicit OrvantaTextField(const Options& options);

    // Variants: each fills in its own options around the given ones.
    /// Large, centred digits; `maxLength` is the length of the code.
    static View code(Options options);
    static View search(Options options);
    static View multiline(Options options);

    // For controls that stand among text fields and look like them.
    static View caption(const QString& label);
    static View surface(View content, Interaction interaction);
};
