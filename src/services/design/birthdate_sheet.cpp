#include "services/design/birthdate_sheet.h"

#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

constexpr int firstYear = 1900;

/// The nearest day that exists and can be a birthday.
QDate nearestBirthdate(int year, int month, int day) {
    const QDate date{year, month, std::min(day, QDate{year, month, 1}.daysInMonth())};
    return std::clamp(date, QDate{firstYear, 1, 1}, Clock::now().date());
}

View cell(const QString& label, bool isSelected, Callback onTap) {
    const QColor ink = isSelected ? backgroundColor() : hintColor(onTap ? 1 : 0.25);
    const Text text{label, {.size = 16, .weight = isSelected ? 700 : 500, .color = ink}, oneLine};
    return Pressable{
        {.onTap = std::move(onTap), .role = QAccessible::RadioButton, .isChecked = isSelected},
        [=](Interaction interaction) {
            const QColor surface = isSelected ? textColor() : fillColor(interaction.isHovered ? 0.08 : 0);
            return Box{{.height = 38, .align = Qt::AlignCenter, .color = surface, .radius = 10}, text};
        },
    };
}

/// A cell for each number from `first` to `last`.
View grid(int columns, int first, int last, const std::function<View(int)>& describe) {
    Views rows;
    for (int start = first; start <= last; start += columns) {
        Views cells;
        for (int number = start; number < start + columns; ++number)
            cells.push_back(number <= last ? View{Expanded{describe(number)}} : Spacer{});
        rows.push_back(Row{{.spacing = 4}, cells});
    }
    return Column{{.spacing = 4}, rows};
}

/// Years, months and days are all in view: a calendar that turns by the month is a long way from any birthday.
class BirthdateSheet final : public SheetWithResult<QDate> {
public:
    explicit BirthdateSheet(QDate date) : m_pending(nearestBirthdate(date.year(), date.month(), date.day())) {}

    View build() override {
        return Column{
            {.spacing = 16, .padding = 8},
            Row{
                {.spacing = 12},
                Expanded{Text{texts().selectBirthdate(), {.size = 18, .weight = 700}}},
                OrvantaButton{{
                    .label = texts().done(),
                    .onPressed = action(&BirthdateSheet::confirm),
                    .isSecondary = true,
                    .width = 110,
                }},
            },
            Scroll{Column{
                {.spacing = 6},
                Text{locale().toString(m_pending, QLocale::LongFormat), {.size = 22, .weight = 600}, centered},
                Gap{6},
                Row{{.spacing = 8}, buildDecadeArrow(-10), Expanded{buildYears()}, buildDecadeArrow(10)},
                OrvantaDivider{},
                buildMonths(),
                OrvantaDivider{},
                buildDays(),
            }},
        };
    }

private:
    static QLocale locale() { return QLocale{texts().lang()}; }
    static bool hasCome(QDate date) { return date <= Clock::now().date(); }

    View buildDecadeArrow(int step) {
        const int decade = m_decade + step;
        const bool exists = decade >= firstYear && hasCome({decade, 1, 1});
        return OrvantaButton::icon(step < 0 ? Icon::CaretLeft : Icon::CaretRight,
            QString{"%1–%2"}.arg(decade).arg(decade + 9),
            enabledIf(exists, action(&BirthdateSheet::showDecade, decade)), {.isSecondary = true});
    }

    View buildYears() {
        return grid(5, m_decade, m_decade + 9, [this](int year) {
            return cell(QString::number(year), year == m_pending.year(),
                enabledIf(hasCome({year, 1, 1}), chooser(year, m_pending.month(), m_pending.day())));
        });
    }

    View buildMonths() {
        return grid(6, 1, 12, [this](int month) {
            return cell(locale().standaloneMonthName(month, QLocale::ShortFormat), month == m_pending.month(),
                enabledIf(hasCome({m_pending.year(), month, 1}), chooser(m_pending.year(), month, m_pending.day())));
        });
    }

    /// Under the weekdays in the order of the language, each day in the column of its weekday.
    View buildDays() {
        const QLocale here = locale();
        const int firstWeekday = here.firstDayOfWeek();
        const int lead = (QDate{m_pending.year(), m_pending.month(), 1}.dayOfWeek() - firstWeekday + 7) % 7;
        Views weekdays;
        for (int column = 0; column < 7; ++column) {
            const QString name = here.standaloneDayName((firstWeekday - 1 + column) % 7 + 1, QLocale::ShortFormat);
            weekdays.push_back(Expanded{Text{name, {.size = 12, .weight = 600, .color = hintColor(0.5)}, centered}});
        }
        return Column{
            {.spacing = 8},
            Row{{.spacing = 4}, weekdays},
            grid(7, 1 - lead, m_pending.daysInMonth(),
                [this](int day) {
                    if (day < 1)
                        return View{Box{{.height = 38}}};
                    const QDate date{m_pending.year(), m_pending.month(), day};
                    return cell(QString::number(day), date == m_pending,
                        enabledIf(hasCome(date), action(&BirthdateSheet::choose, date)));
                }),
        };
    }

    Callback chooser(int year, int month, int day) {
        return action(&BirthdateSheet::choose, nearestBirthdate(year, month, day));
    }

    void choose(QDate date) { setState(m_pending, date); }
    void showDecade(int decade) { setState(m_decade, decade); }
    void confirm() { closeWith(m_pending); }

    QDate m_pending;
    int m_decade = m_pending.year() / 10 * 10;
};

} // namespace

Task<std::optional<QDate>> askBirthdate(std::optional<QDate> present) {
    const auto sheet = std::make_shared<BirthdateSheet>(present.value_or(QDate{2000, 1, 1}));
    return OrvantaBottomSheet::show(sheet, {.maxHeight = 300});
}
