#pragma once

#include "toolkit/view/view.h"

/// A small, square picture of a product.
View buildThumbnail(const QString& source, double size);

/// One large picture and, where there are several, a strip from which to choose it.
View buildGallery(QStringList pictures);
