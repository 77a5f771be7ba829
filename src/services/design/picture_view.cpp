#include "services/design/picture_view.h"

#include "services/design/orvanta_theme.h"
#include "services/design/pictures/picture_loader.h"
#include "services/design/profile_photo.h"

#include <QGuiApplication>
#include <QTextBoundaryFinder>

using namespace OrvantaTheme;

namespace {

class PictureState final : public LocalState<PictureView::Options> {
public:
    View build() override {
        const int side = qCeil(props.decodeSize * qApp->devicePixelRatio());
        if (!m_picture || m_picture->source != props.source || m_picture->side != side)
            m_picture = m_loader->load(props.source, side);
        watch(*m_picture);
        if (!m_picture->image.isNull())
            return ImageView{m_picture->image, {.fit = props.fit, .radius = props.radius}};
        return m_picture->failedAt && props.fallback ? props.fallback : props.placeholder;
    }

private:
    std::shared_ptr<PictureLoader> m_loader = PictureLoader::shared();
    std::shared_ptr<const Picture> m_picture;
};

QString initialOf(const QString& name) {
    QTextBoundaryFinder characters{QTextBoundaryFinder::Grapheme, name};
    return name.left(characters.toNextBoundary()).toUpper();
}

View describe(const Avatar::Options& avatar) {
    const bool isTinted = avatar.foregroundColor.isValid();
    const View icon =
        Center{IconView{avatar.icon, avatar.size * 0.45, isTinted ? avatar.foregroundColor : hintColor()}};
    const QString initial = initialOf(avatar.name.trimmed());
    const TextStyle style{.size = avatar.size * 0.4, .weight = 700, .color = avatar.foregroundColor};
    const View placeholder = initial.isEmpty() ? icon : Center{Text{initial, style}};
    const QString url = profileImageUrl(avatar.source, avatar.path);
    return Box{
        {
            .width = avatar.size,
            .height = avatar.size,
            .color = avatar.backgroundColor.isValid() ? avatar.backgroundColor : fillColor(pick(0.05, 0.1)),
            .radius = avatar.radius,
        },
        url.isEmpty() ? placeholder
                      : PictureView{{.source = url,
                            .decodeSize = qCeil(avatar.size),
                            .radius = avatar.radius,
                            .placeholder = placeholder,
                            .fallback = icon}},
    };
}

} // namespace

PictureView::PictureView(Options options) : View(Screen::local<PictureState>(std::move(options))) {}

Avatar::Avatar(const Options& options) : View(describe(options)) {}
