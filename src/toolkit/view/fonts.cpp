#include "toolkit/view/appearance.h"
#include "toolkit/view/text.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

// The resources lie in a static library, from which the linker takes only what is named.
static void registerFonts() {
    Q_INIT_RESOURCE(fonts);
    for (const QFileInfo& file : QDir{":/fonts"}.entryInfoList())
        QFontDatabase::addApplicationFont(file.filePath());
}

namespace {

QStringList namesOf(FontFamily family) {
    switch (family) {
    case FontFamily::Poppins: return {"Poppins", "Inter"}; // Poppins has no Greek and no Cyrillic.
    case FontFamily::Monospace: return {"DejaVu Sans Mono", "Menlo"};
    case FontFamily::Inter: break;
    }
    return {"Inter", "Noto Color Emoji"};
}

QFont createFont(const TextStyle& style) {
    [[maybe_unused]] static const bool registered = (registerFonts(), true);
    QFont font{namesOf(style.family)};
    font.setPointSizeF(std::max(1.0, style.size) * 72 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    font.setItalic(style.isItalic);
    font.setUnderline(style.isUnderlined);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

TextStyle TextStyle::resolved() const {
    const Appearance& appearance = Appearance::current();
    return withSize(size * appearance.textScale).withColor(color.isValid() ? color : appearance.foreground());
}

QFont TextStyle::font() const {
    // Equal fonts that are made apart each look their engine up again.
    static std::map<std::tuple<double, int, double, FontFamily, bool, bool>, QFont> fonts;
    [[maybe_unused]] static const bool cleansUp = (qAddPostRoutine([] { fonts.clear(); }), true);
    const std::tuple key{size, weight, letterSpacing, family, isItalic, isUnderlined};
    const auto known = fonts.find(key);
    return known != fonts.end() ? known->second : fonts.emplace(key, createFont(*this)).first->second;
}
