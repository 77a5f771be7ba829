#pragma once

#include "services/design/profile_photo.h"
#include "toolkit/views.h"

/// A picture that covers the area that it is given, or fits inside it. It asks for no size of its own.
struct PictureView : View {
    struct Options {
        /// An http(s) or "data:image" URL; anything else counts as broken.
        QString source;
        /// About the size at which it is shown.
        int decodeSize = 240;
        Radius radius;
        ImageView::Fit fit = ImageView::Fit::Cover;
        /// While it loads, and for a broken one. It rounds its own corners.
        View placeholder;
        /// For a broken one, in place of the placeholder.
        View fallback;
    };

    explicit PictureView(Options options);
};

/// A user's photo; without one the initial of the name, and without that an icon.
struct Avatar : View {
    struct Options {
        /// In any form that profileImageUrl() takes.
        QString source;
        PicturePath path = PicturePath::Uploads;
        QString name;
        double size = 40;
        Radius radius = fill;
        Glyph icon = filled(Icon::User);
        QColor backgroundColor;
        QColor foregroundColor;
    };

    explicit Avatar(const Options& options);
};
