#include "components/checkout/terms/verification_view.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"

using namespace OrvantaTheme;

namespace {

struct Look {
    QString emoji;
    QRgb accent;
    QRgb lightFill;
    QRgb darkFill;
};

Look lookOf(RegistryCheckResult::Match match) {
    using enum RegistryCheckResult::Match;
    switch (match) {
    case High: return {"✅", 0xFF28A745, 0xFFF0FFF4, 0xFF0D2B14};
    case Medium: return {"🔎", 0xFF17A2B8, 0xFFF0FAFF, 0xFF0A2030};
    case SmallPrivate: return {"📋", 0xFFFD7E14, 0xFFFFF8F0, 0xFF2A1800};
    case Low: return {"⚠️", 0xFFFD7E14, 0xFFFFF8F0, 0xFF2A1800};
    case NotFound: return {"❌", 0xFFDC3545, 0xFFFFF5F5, 0xFF2A0A0A};
    // This card has a button, which would look disabled in the lighter grey.
    case Unknown: return {"⚠️", 0xFF6C757D, 0xFFF8F9FA, 0xFF1A1A1A};
    case Unavailable: break;
    }
    return {"⚠️", 0xFFAAAAAA, 0xFFF8F9FA, 0xFF1A1A1A};
}

View actionRow(const QString& confirmLabel, QColor accent, const VerifyActions& actions) {
    if (actions.isConfirmed)
        return Center{TilvanaLoadingIndicator{44}};
    return Row{
        {.spacing = 10},
        OrvantaButton{{
            .label = "Edit details",
            .onPressed = actions.onEdit,
            .isSecondary = true,
            .width = fill,
            .height = 44,
            .backgroundColor = fillColor(0.08),
        }},
        OrvantaButton{{
            .label = confirmLabel,
            .onPressed = actions.onConfirm,
            .width = fill,
            .height = 44,
            .backgroundColor = accent,
            .foregroundColor = Colors::white,
        }},
    };
}

} // namespace

View registryProgress() {
    return Panel{Row{
        {.spacing = 10, .main = Main::Center},
        TilvanaLoadingIndicator{20},
        Text{"Checking business registries…", bodyMedium()},
    }};
}

View verifyResultCard(const RegistryCheckResult& result, const VerifyActions& actions) {
    const Look look = lookOf(result.match);
    return Box{
        {
            .padding = 14,
            .color = argb(pick(look.lightFill, look.darkFill)),
            .radius = borderRadiusMedium,
            .border = {argb(look.accent), 1.5},
        },
        Column{
            {.spacing = 10},
            Row{
                {.spacing = 8},
                Text{look.emoji, {.size = 18}},
                Expanded{Text{result.title, titleSmall().withSize(15)}},
            },
            Text{result.body, {.size = 13, .color = hintColor(0.72)}},
            when(!result.isAutoApproved(), actionRow(result.confirmLabel(), argb(look.accent), actions)),
        },
    };
}

View rejectionView(const BusinessDecision& rejection, Callback onClose) {
    const QString emailLine = rejection.wasEmailSent
        ? "Check your email for details and next steps."
        : "Rejection email could not be sent. Please check mail configuration.";
    return ResultView{
        ResultHeader{{
            .icon = filled(Icon::XCircle),
            .tone = Tones::red,
            .title = "Business Rejected",
            .text = rejection.message,
            .textColor = textColor(),
        }},
        Text{
            emailLine,
            {.size = 13, .weight = 600, .color = rejection.wasEmailSent ? hintColor(0.6) : Tones::orange},
            centered,
        },
        OrvantaButton{{.label = texts().ok(), .onPressed = std::move(onClose), .width = fill}},
    };
}
