#include "components/product/product_picture_view.h"

#include "services/design/orvanta.h"
#include "services/design/picture_view.h"

using namespace OrvantaTheme;

namespace {

View picture(const QString& source, int decodeSize, double radius) {
    const Box placeholder{
        {.align = Qt::AlignCenter, .color = fillColor(0.06), .radius = radius},
        IconView{Icon::Leaf, 2 * radius, hintColor(0.15)},
    };
    return PictureView{{.source = source, .decodeSize = decodeSize, .radius = radius, .placeholder = placeholder}};
}

class GalleryState : public LocalState<QStringList> {
public:
    View build() override {
        const auto choices = each(props, [this](const QString& source) { return buildChoice(source); });
        return Column{
            {.spacing = 8},
            Box{{.maxHeight = 340, .aspectRatio = 1.5}, picture(shown(), 840, borderRadiusXL)},
            when(props.size() > 1, Wrap{{.spacing = 4, .lineSpacing = 4}, choices}),
        };
    }

private:
    QString shown() const { return props.contains(m_chosen) ? m_chosen : props.value(0); }
    void choose(QString source) { setState(m_chosen, std::move(source)); }

    View buildChoice(const QString& source) {
        constexpr double radius = borderRadiusMedium + 4;
        const bool isShown = source == shown();
        return Pressable{
            {
                .onTap = action(&GalleryState::choose, source),
                .name = texts().photo() + ' ' + QString::number(props.indexOf(source) + 1),
                .role = QAccessible::RadioButton,
                .isChecked = isShown,
                .radius = radius,
            },
            Box{
                {.padding = 4, .radius = radius, .border = {fillColor(isShown ? 1 : 0), 2}},
                buildThumbnail(source, 52),
            },
        };
    }

    QString m_chosen;
};

} // namespace

View buildThumbnail(const QString& source, double size) {
    return Box{{.width = size, .height = size}, picture(source, 240, borderRadiusMedium)};
}

View buildGallery(QStringList pictures) {
    return Screen::local<GalleryState>(std::move(pictures));
}
