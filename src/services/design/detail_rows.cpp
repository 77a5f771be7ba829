#include "services/design/detail_rows.h"

#include "services/design/orvanta.h"
#include "services/localization/client_texts.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace OrvantaTheme;

namespace {

struct Copyable {
    QString caption;
    QString value;
    QString copiedMessage;
    QString shown;
};

class CopyRowState : public LocalState<Copyable> {
public:
    View build() override {
        return Row{
            {.spacing = 12},
            Expanded{CaptionedValue{props.caption, props.shown.isEmpty() ? props.value : props.shown}},
            OrvantaButton::icon(Icon::Copy, ClientTexts::copy() + " " + props.caption, action(&CopyRowState::copy),
                {.isSecondary = true}),
        };
    }

private:
    void copy() {
        QGuiApplication::clipboard()->setText(props.value);
        TopNotification::info(context(), props.copiedMessage);
    }
};

class CopyButtonState : public LocalState<CopyButton::Options> {
public:
    View build() override {
        return OrvantaButton::icon(props.icon, props.tooltip, action(&CopyButtonState::copy),
            {.size = props.size, .isSecondary = true});
    }

private:
    void copy() {
        QGuiApplication::clipboard()->setText(props.value);
        TopNotification::show(context(), props.copiedMessage, props.notification);
    }
};

View describe(const QString& label, const QString& value, const DetailRow::Options& options) {
    const TextStyle labelStyle =
        options.isEmphasized ? titleMedium() : bodyMedium().withSize(15).withColor(hintColor(0.6));
    const TextStyle valueStyle = options.isEmphasized ? titleMedium() : bodyMedium().withSize(15).withWeight(600);
    return Row{
        {.spacing = 16, .main = Main::SpaceBetween, .cross = Cross::Start},
        Text{label, labelStyle},
        Text{value, valueStyle.withColor(options.valueColor), {.align = Qt::AlignRight}},
    };
}

Views withDividers(const Views& rows) {
    Views divided;
    bool isFirst = true;
    for (const View& row : rows) {
        divided.insert(divided.end(), {when(row && !isFirst, OrvantaDivider{Insets{0, 10}}), row});
        isFirst = isFirst && !row;
    }
    return divided;
}

} // namespace

DetailRow::DetailRow(const QString& label, const QString& value) : DetailRow(label, value, {}) {}

DetailRow::DetailRow(const QString& label, const QString& value, const Options& options)
    : View(describe(label, value, options)) {}

CaptionedValue::CaptionedValue(const QString& caption, const QString& value)
    : View(Column{
          {.spacing = 2},
          Text{caption, bodySmall()},
          Text{value, titleMedium().withWeight(700).withLetterSpacing(0.2)},
      }) {}

CopyRow::CopyRow(const QString& caption, const QString& value, const QString& copiedMessage, const QString& shown)
    : View(Screen::local<CopyRowState>({caption, value, copiedMessage, shown})) {}

CopyButton::CopyButton(Options options) : View(Screen::local<CopyButtonState>(std::move(options))) {}

DividedColumn::DividedColumn(const Views& rows) : View(Column{withDividers(rows)}) {}
