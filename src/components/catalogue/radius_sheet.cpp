#include "components/catalogue/filter_sheets.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_value_slider.h"

using namespace OrvantaTheme;

namespace {

constexpr double shortestRadiusKm = 5;
constexpr double longestRadiusKm = 1610;
constexpr std::array quickOptionsKm{5, 25, 50, 100};

class RadiusSheet final : public Sheet {
public:
    explicit RadiusSheet(const CataloguePage& page) : m_catalogue(page.catalogue), m_display(page.display) {}

    View build() override {
        watch(*m_catalogue);
        watch(*m_display);
        const TextStyle valueStyle{.size = 64, .weight = 200, .letterSpacing = -2, .family = FontFamily::Poppins};
        const QString unit = inMiles() ? "miles" : "kilometers";
        return Scroll{Column{
            Text{hasLimit() ? distanceText(radiusKm()) : "∞", valueStyle, centered},
            Text{
                hasLimit() ? unit : "Everywhere",
                {.size = 14, .color = hintColor(0.38), .letterSpacing = 1},
                centered,
            },
            Gap{40},
            OrvantaValueSlider{{
                .name = unit,
                .value = hasLimit() ? radiusKm() : longestRadiusKm,
                .min = shortestRadiusKm,
                .max = longestRadiusKm,
                .onChanged = m_catalogue->action(&Catalogue::setRadius),
            }},
            Gap{24},
            Wrap{
                {.spacing = 16, .lineSpacing = 8, .isCentered = true},
                each(quickOptionsKm, [this](int kilometres) { return buildMinimalRadiusOption(kilometres); }),
                buildOption(texts().all(), unlimitedRadiusKm, !hasLimit()),
            },
            Gap{24},
        }};
    }

private:
    double radiusKm() const { return m_catalogue->criteria().radiusKm; }
    bool hasLimit() const { return m_catalogue->criteria().hasRadiusLimit(); }
    bool inMiles() const { return m_display->resolveDistanceUnit() == "miles"; }
    QString distanceText(double kilometres) const { return QString::number(wholeDistance(kilometres, inMiles())); }

    View buildMinimalRadiusOption(int kilometres) const {
        const QString label = distanceText(kilometres) + (inMiles() ? "mi" : "km");
        return buildOption(label, kilometres, std::trunc(radiusKm()) == kilometres);
    }

    View buildOption(const QString& label, double kilometres, bool isSelected) const {
        return OrvantaButton{{
            .label = label,
            .onPressed = m_catalogue->action(&Catalogue::setRadius, kilometres),
            .isSecondary = !isSelected,
            .width = 80, // Five of them fill one row of the panel.
            .padding = Insets{6, 0},
        }};
    }

    std::shared_ptr<Catalogue> m_catalogue;
    std::shared_ptr<DisplaySettings> m_display;
};

} // namespace

void showRadiusSettings(const CataloguePage& page) {
    page.shell->openSheet(std::make_shared<RadiusSheet>(page));
}
