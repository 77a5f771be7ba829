#include "sandbox/pictures/motifs.h"
#include "sandbox/pictures/palette.h"

namespace sandbox::motifs {

using namespace palette;

namespace {

/// Two smaller pieces behind a large one. A piece is centred on its origin and reaches down to y = 60.
void trio(Canvas canvas, QColor color, Motif piece) {
    piece(canvas.at(-76, 42, 0.7, -14), color.darker(107));
    piece(canvas.at(78, 44, 0.66, 14), color.lighter(108));
    piece(canvas.at(0, 22, 1.1), color);
}

void apple(Canvas canvas, QColor color) {
    canvas.line("M 0 -36 Q -1 -58 -9 -70", bark, 6);
    canvas.at(0, -52, 0.95, 58).leaf(foliage);
    canvas.shape("M 0 -42 C 28 -62 64 -42 60 2 C 57 40 30 68 0 57 C -30 68 -57 40 -60 2 C -64 -42 -28 -62 0 -42",
        plump(color));
    canvas.line("M -44 -4 Q -44 -24 -30 -32", gleam, 7);
}

void pear(Canvas canvas, QColor color) {
    canvas.line("M 0 -70 Q 0 -86 -7 -96", bark, 6);
    canvas.at(0, -82, 0.85, 72).leaf(foliage);
    canvas.shape("M 0 -76 C 26 -76 22 -42 38 -20 C 66 18 46 60 0 60 C -46 60 -66 18 -38 -20 C -22 -42 -26 -76 0 -76",
        plump(color));
    canvas.line("M -36 20 Q -37 4 -27 -10", gleam, 7);
}

void tomato(Canvas canvas, QColor color) {
    canvas.oval(0, 6, 62, 54, plump(color));
    for (const int degrees : {-100, -142, 180, 142, 100})
        canvas.at(0, -44, 0.62, degrees).leaf(foliage);
    canvas.line("M 0 -44 Q 0 -60 10 -68", foliage.darker(125), 7);
    canvas.line("M -46 14 Q -48 -4 -38 -16", gleam, 7);
}

void strawberry(Canvas canvas, QColor color) {
    canvas.shape("M 0 -50 C 34 -62 62 -42 52 -6 C 44 24 18 60 0 60 C -18 60 -44 24 -52 -6 C -62 -42 -34 -62 0 -50",
        plump(color));
    for (int row = 0; row < 4; ++row) {
        for (int seed = 0; seed < 4 - row; ++seed)
            canvas.oval(-33 + row * 11 + seed * 22, -14 + row * 18, 2.2, 3.8, cream);
    }
    for (const int degrees : {-80, -128, 180, 128, 80})
        canvas.at(0, -53, 0.64, degrees).leaf(foliage);
    canvas.line("M 0 -54 Q 0 -70 8 -78", foliage.darker(125), 6);
}

void pumpkin(Canvas canvas, QColor color) {
    canvas.shape("M -9 -40 Q -6 -60 2 -72 L 16 -66 Q 8 -56 9 -40", foliage.darker(130));
    for (const int side : {-1, 1}) {
        canvas.oval(side * 36, 7, 34, 49, color.darker(116));
        canvas.oval(side * 19, 7, 31, 52, color.darker(107));
    }
    canvas.oval(0, 7, 24, 53, color);
    canvas.line("M -11 -6 Q -10 -20 -5 -28", gleam, 5);
}

void potato(Canvas canvas, QColor color) {
    canvas.shape("M -56 0 C -58 -30 -22 -40 8 -36 C 44 -34 60 -16 56 8 C 52 34 16 38 -12 35 C -38 33 -54 22 -56 0",
        plump(color));
    canvas.line("M -30 -8 L -25 -10 M 14 -18 L 19 -16 M 0 14 L 5 14 M 32 6 L 34 3", color.darker(135), 4);
}

void root(Canvas canvas, QColor color) {
    for (const int degrees : {-30, 30, 0})
        canvas.at(0, -44, 1.1, degrees).leaf(foliage);
    canvas.shape("M -23 -34 C -23 -56 23 -56 23 -34 C 23 6 10 62 3 84 Q 0 90 -3 84 C -10 62 -23 6 -23 -34",
        upright(color));
    canvas.line("M -20 -20 L -7 -19 M 18 2 L 5 3 M -14 24 L -4 25 M 9 48 L 2 48", color.darker(128), 3);
}

} // namespace

void apples(Canvas canvas, QColor color) {
    trio(canvas, color, apple);
}

void pears(Canvas canvas, QColor color) {
    trio(canvas, color, pear);
}

void tomatoes(Canvas canvas, QColor color) {
    trio(canvas, color, tomato);
}

void strawberries(Canvas canvas, QColor color) {
    trio(canvas, color, strawberry);
}

void pumpkins(Canvas canvas, QColor color) {
    trio(canvas, color, pumpkin);
}

void potatoes(Canvas canvas, QColor color) {
    potato(canvas.at(0, -12, 1.1, -12), color.lighter(106));
    potato(canvas.at(-54, 48, 1.05, 8), color.darker(105));
    potato(canvas.at(56, 50, 1, -8), color);
}

void roots(Canvas canvas, QColor color) {
    root(canvas.at(-52, 8, 0.88, -20), color.darker(106));
    root(canvas.at(52, 8, 0.88, 20), color.lighter(106));
    root(canvas, color);
}

void berries(Canvas canvas, QColor color) {
    canvas.at(-16, -30, 1.3, -48).leaf(foliage);
    canvas.at(12, -34, 1.3, 36).leaf(foliage);
    for (const QPoint centre : {QPoint{0, -34}, {-31, 10}, {31, 10}, {-62, 55}, {62, 55}, {0, 56}}) {
        const Canvas berry = canvas.at(centre.x(), centre.y());
        berry.disc(0, 0, 32, plump(color.lighter(112 + centre.x() / 6 - centre.y() / 6)));
        berry.at(7, -9).line("M 0 -7 L 0 0 L 7 -2 M 4 6 L 0 0 L -4 6 M 0 0 L -7 -2", color.darker(160), 4);
        berry.line("M -22 2 Q -22 -10 -14 -18", gleam, 4);
    }
}

void citrus(Canvas canvas, QColor color) {
    canvas.at(-30, -42, 1.1, 50).leaf(foliage);
    canvas.at(-34, -42, 0.9, -38).leaf(foliage);
    canvas.disc(-34, 18, 68, plump(color));
    canvas.line("M -84 10 Q -82 -14 -64 -26", gleam, 7);
    const Canvas half = canvas.at(52, 34);
    half.disc(0, 0, 54, color.darker(106));
    half.disc(0, 0, 47, cream);
    for (int degrees = 0; degrees < 360; degrees += 45)
        half.at(0, 0, 1, degrees).shape("M 0 -6 L -14 -38 Q 0 -46 14 -38 Z", color.lighter(110));
}

void leafyHead(Canvas canvas, QColor color) {
    canvas.disc(-46, -6, 52, color.darker(128));
    canvas.disc(46, -6, 52, color.darker(128));
    canvas.disc(0, -30, 52, color.darker(120));
    canvas.disc(0, 10, 68, plump(color.lighter(138)));
    canvas.line("M 0 70 Q -4 10 8 -42 M 1 -4 L -20 -28 M 2 -10 L 28 -26", color.lighter(175), 4);
    for (const auto& [side, shade] : {std::pair{canvas.mirrored(), 110}, {canvas, 100}}) {
        side.shape("M 18 86 C 16 30 -36 -12 -96 -2 C -104 52 -56 92 18 86", color.darker(shade));
        side.line("M 4 78 Q -36 40 -78 14 M -30 48 L -34 22 M -30 48 L -62 52", color.lighter(140), 4);
    }
}

void herbPot(Canvas canvas, QColor color) {
    for (const int degrees : {-52, 52, 0}) {
        const Canvas sprig = canvas.at(0, 22, 1, degrees);
        sprig.line("M 0 0 L 0 -74", color.darker(135), 4);
        for (const Canvas& side : {sprig, sprig.mirrored()}) {
            side.at(0, -34, 0.8, 58).leaf(color);
            side.at(0, -62, 0.72, 50).leaf(color.lighter(112));
        }
        sprig.at(0, -72, 0.85).leaf(color.lighter(124));
    }
    canvas.shape("M -42 30 L 42 30 L 33 82 Q 32 88 26 88 L -26 88 Q -32 88 -33 82", upright(clay));
    canvas.box({-49, 16, 98, 21}, 5, upright(clay.lighter(110)));
}

} // namespace sandbox::motifs
