#include "components/catalogue/filter_sheets.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

class IncotermSheet final : public Sheet {
public:
    explicit IncotermSheet(std::shared_ptr<Catalogue> catalogue) : m_catalogue(std::move(catalogue)) {}

    View build() override {
        watch(*m_catalogue);
        const OrvantaButton clearFilter{{
            .label = texts().clearFilter(),
            .onPressed = m_catalogue->action(&Catalogue::clearIncoterms),
            .isSecondary = true,
        }};
        return Scroll{Column{
            {.padding = {24, 0, 24, 28}},
            Text{"Incoterms", {.size = 24, .weight = 700, .family = FontFamily::Poppins}},
            Gap{4},
            Text{"Filter products by delivery terms", {.size = 13, .color = hintColor(pick(0.45, 0.54))}},
            Gap{20},
            buildCodes(),
            when(!selection().isEmpty(), Padding{{0, 20, 0, 0}, clearFilter}),
        }};
    }

private:
    const QStringList& selection() const { return m_catalogue->criteria().selectedIncoterms; }

    View buildCodes() const {
        const QStringList codes = getAvailableIncoterms(m_catalogue->products());
        if (codes.isEmpty())
            return Text{"No incoterms available in current results", {.size = 13, .color = hintColor(0.38)}};
        return Wrap{
            {.spacing = 10, .lineSpacing = 10},
            each(codes, [this](const QString& code) { return buildChip(code); }),
        };
    }

    View buildChip(const QString& code) const {
        const bool isSelected = selection().contains(code);
        const TextStyle style{
            .size = 14,
            .weight = isSelected ? 600 : 400,
            .color = isSelected ? backgroundColor() : textColor(),
            .family = FontFamily::Poppins,
        };
        return Pressable{
            {
                .onTap = m_catalogue->action(&Catalogue::toggleIncoterm, code),
                .role = QAccessible::CheckBox,
                .isChecked = isSelected,
                .radius = 20,
            },
            Box{
                {
                    .padding = {18, 10},
                    .color = isSelected ? textColor() : fillColor(pick(0.05, 0.07)),
                    .radius = 20,
                    .transition = {180ms},
                },
                Text{code, style, oneLine},
            },
        };
    }

    std::shared_ptr<Catalogue> m_catalogue;
};

} // namespace

void showIncotermsModal(const CataloguePage& page) {
    page.shell->openSheet(std::make_shared<IncotermSheet>(page.catalogue));
}
