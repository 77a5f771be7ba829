#pragma once

#include "sandbox/pictures/canvas.h"

namespace sandbox::motifs {

// produce.cpp
void apples(Canvas canvas, QColor color);
void berries(Canvas canvas, QColor color);
void citrus(Canvas canvas, QColor color);
void herbPot(Canvas canvas, QColor color);
void leafyHead(Canvas canvas, QColor color);
void pears(Canvas canvas, QColor color);
void potatoes(Canvas canvas, QColor color);
void pumpkins(Canvas canvas, QColor color);
void roots(Canvas canvas, QColor color);
void strawberries(Canvas canvas, QColor color);
void tomatoes(Canvas canvas, QColor color);

// foods.cpp
void cheese(Canvas canvas, QColor color);
void chocolate(Canvas canvas, QColor color);
void cones(Canvas canvas, QColor color);
void croissant(Canvas canvas, QColor color);
void eggs(Canvas canvas, QColor color);
void fish(Canvas canvas, QColor color);
void loaf(Canvas canvas, QColor color);
void salad(Canvas canvas, QColor color);
void sausages(Canvas canvas, QColor color);
void soup(Canvas canvas, QColor color);
void spaghetti(Canvas canvas, QColor color);
void steak(Canvas canvas, QColor color);

// packages.cpp
void bottles(Canvas canvas, QColor color);
void candles(Canvas canvas, QColor color);
void cans(Canvas canvas, QColor color);
void gift(Canvas canvas, QColor color);
void jars(Canvas canvas, QColor color);
void sack(Canvas canvas, QColor color);

} // namespace sandbox::motifs
