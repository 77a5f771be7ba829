#include "sandbox/pictures/motifs.h"
#include "sandbox/pictures/palette.h"

namespace sandbox::motifs {

using namespace palette;

namespace {

/// Two smaller packages beside a large one. A package stands on its origin.
void row(Canvas canvas, QColor color, Motif package, double spacing) {
    package(canvas.at(-spacing, 84, 0.72), color.darker(104));
    package(canvas.at(spacing, 84, 0.72), color.darker(104));
    package(canvas.at(0, 88), color);
}

void emblem(Canvas canvas, QColor color) {
    canvas.at(0, 13, 0.52, -32).leaf(color);
    canvas.at(0, 13, 0.62, 28).leaf(color);
}

void bottle(Canvas canvas, QColor color) {
    canvas.shape("M -13 -166 L 13 -166 L 13 -142 C 13 -124 35 -122 35 -96 L 35 -10 Q 35 0 25 0 L -25 0 Q -35 0 -35 -10 "
                 "L -35 -96 C -35 -122 -13 -124 -13 -142",
        upright(color));
    canvas.box({-16, -178, 32, 17}, 4, upright(slate));
    const bool isPale = color.lightness() > 200;
    canvas.box({-35, -80, 70, 54}, 0, upright(isPale ? slate : cream));
    emblem(canvas.at(0, -52), isPale ? cream : foliage);
    canvas.line("M -24 -92 Q -24 -106 -15 -114", gleam, 5);
}

void jar(Canvas canvas, QColor color) {
    canvas.box({-42, -128, 84, 24}, 0, color.darker(118));
    canvas.box({-54, -116, 108, 116}, 22, upright(color));
    canvas.box({-48, -144, 96, 22}, 6, upright(color.lightness() > 200 ? slate : cream));
    canvas.disc(0, -56, 31, color.lightness() > 200 ? slate : cream);
    emblem(canvas.at(0, -55), color);
    canvas.line("M -42 -72 L -42 -90 Q -42 -100 -34 -103", gleam, 5);
}

void can(Canvas canvas, QColor color) {
    canvas.oval(0, -12, 52, 12, upright(steel));
    canvas.shape("M -52 -128 L 52 -128 L 52 -12 L -52 -12", upright(steel));
    canvas.shape("M -52 -116 Q 0 -94 52 -116 L 52 -22 Q 0 0 -52 -22", upright(color));
    canvas.oval(0, -128, 52, 12, steel.lighter(114));
    canvas.oval(0, -128, 43, 8, steel);
    canvas.disc(0, -58, 30, cream);
    canvas.disc(0, -54, 17, plump(color));
    emblem(canvas.at(0, -76, 0.55), foliage);
}

void candle(Canvas canvas, QColor color) {
    canvas.disc(0, -146, 30, gleam);
    canvas.shape("M 0 -174 C 20 -148 16 -128 0 -128 C -16 -128 -20 -148 0 -174", clay.lighter(112));
    canvas.oval(0, -139, 6, 10, cream);
    canvas.line("M 0 -132 L 0 -116", bark, 3);
    canvas.box({-34, -118, 68, 118}, 8, upright(color));
    canvas.line("M -27 -112 L 26 -112 M -20 -110 L -20 -84 M -7 -110 L -7 -96", color.lighter(125), 12);
}

void ear(Canvas canvas) {
    canvas.line("M 0 0 L 0 -110", gold.darker(118), 3);
    for (int y = -70; y >= -115; y -= 15) {
        canvas.at(0, y, 0.46, -38).leaf(gold);
        canvas.at(0, y, 0.46, 38).leaf(gold);
    }
    canvas.at(0, -120, 0.48).leaf(gold);
}

} // namespace

void bottles(Canvas canvas, QColor color) {
    row(canvas, color, bottle, 70);
}

void jars(Canvas canvas, QColor color) {
    row(canvas, color, jar, 84);
}

void cans(Canvas canvas, QColor color) {
    row(canvas, color, can, 84);
}

void candles(Canvas canvas, QColor color) {
    row(canvas, color, candle, 68);
}

void gift(Canvas canvas, QColor color) {
    for (const Canvas& side : {canvas, canvas.mirrored()})
        side.line("M 0 -38 C 16 -92 70 -78 46 -48 Q 34 -38 0 -38", gold.darker(108), 11);
    canvas.box({-76, -14, 152, 101}, 8, upright(color));
    canvas.box({-76, -10, 152, 12}, 0, color.darker(124));
    canvas.box({-86, -38, 172, 32}, 7, upright(color.lighter(110)));
    canvas.box({-13, -38, 26, 125}, 0, gold);
    canvas.oval(0, -43, 14, 11, gold);
}

void sack(Canvas canvas, QColor color) {
    ear(canvas.at(62, 84, 1, 20));
    ear(canvas.at(-62, 84, 0.9, -22));
    canvas.shape("M -54 -36 Q -22 -56 -8 -76 Q 0 -84 8 -76 Q 22 -56 54 -36", plump(color));
    canvas
        .shape("M -54 -26 L 54 -26 C 70 10 78 50 68 76 Q 64 88 48 88 L -48 88 Q -64 88 -68 76 C -78 50 -70 10 -54 -26",
            plump(wood));
    canvas.box({-64, -40, 128, 24}, 12, upright(wood.darker(112)));
    canvas.disc(0, 36, 30, cream);
    emblem(canvas.at(0, 37), bark);
}

} // namespace sandbox::motifs
