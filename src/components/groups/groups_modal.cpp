#include "components/groups/groups_modal.h"

#include "components/groups/group_cache.h"
#include "components/groups/group_rules.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_slider.h"
#include "services/design/tilvana_refresh_control.h"
#include "services/localization/client_texts.h"
#include "utils/letter_case.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace OrvantaTheme;

namespace {

Task<> refresh(std::weak_ptr<Model> weak) {
    if (const auto sheet = std::static_pointer_cast<GroupsModal>(weak.lock()))
        co_await sheet->load();
}

/// Capitals as they are typed, one for one, so that the caret stays where it was.
TextValue inCapitals(const TextValue&, const TextValue& edited) {
    QString text = edited.text;
    for (QChar& character : text)
        character = character.toUpper();
    return {text, edited.cursor};
}

View header(GroupsModal& sheet) {
    return Row{
        {.spacing = 12, .padding = {4, 4, 4, 12}},
        Expanded{Column{
            {.spacing = 2},
            Text{allCaps(texts().groups()), {.size = 26, .weight = 800, .letterSpacing = -0.5}, oneLine},
            Text{texts().createYourFirstTeam(), bodySmall()},
        }},
        OrvantaButton::icon(Icon::ArrowClockwise, texts().refresh(), sheet.action(&GroupsModal::load),
            {.size = 44, .isSecondary = true}),
    };
}

View errorView(GroupsModal& sheet, const QString& message) {
    return Center{Column{
        {.spacing = 16, .cross = Cross::Center, .padding = 24},
        IconView{Icon::WarningCircle, 48, hintColor(0.6)},
        Text{message, bodyMedium(), centered},
        OrvantaButton{
            {.label = texts().retry(), .onPressed = sheet.action(&GroupsModal::load), .icon = Icon::ArrowClockwise}},
    }};
}

View statChip(Glyph icon, const QString& value, const QString& label, QColor color) {
    return Box{
        {.padding = {10, 6}, .color = withAlpha(color, 0.12), .radius = fill},
        Row{
            {.spacing = 6},
            IconView{icon, 14, color},
            Text{value, {.size = 13, .weight = 700, .color = color}, oneLine},
            Text{label, {.size = 13, .color = color}, oneLine},
        },
    };
}

View badge(const QString& text) {
    return Box{
        {.padding = {10, 4}, .color = fillColor(0.08), .radius = fill},
        Text{allCaps(text), {.size = 11, .weight = 700, .letterSpacing = 0.4}, oneLine},
    };
}

View heroCard(const GroupSummary& group) {
    QString subtitle = group.description;
    if (subtitle.isEmpty() && !group.createdDate.isEmpty())
        subtitle = texts().accountCreated() + ": " + group.createdDate;
    return OrvantaCard{
        {.padding = 16, .color = fillColor(0.04)},
        Column{
            {.spacing = 14},
            // Not a list tile: its leading place is an icon's, too small for the initial.
            Row{
                {.spacing = 12},
                Box{{.width = 48, .height = 48, .align = Qt::AlignCenter, .color = textColor(), .radius = 14},
                    Text{group.initial(), {.size = 20, .weight = 800, .color = backgroundColor()}, oneLine}},
                Expanded{Column{
                    {.spacing = 2},
                    Text{allCaps(group.name), {.size = 15, .weight = 700}},
                    when(!subtitle.isEmpty(), Text{subtitle, bodySmall()}),
                }},
                badge(group.isAdmin ? texts().admin() : texts().member()),
            },
            Wrap{
                {.spacing = 8, .lineSpacing = 8},
                statChip(Icon::Users, QString::number(group.memberCount), texts().member(), Tones::blue),
                when(group.isAdmin && group.pendingCount > 0,
                    statChip(Icon::Clock, QString::number(group.pendingCount), texts().pending(), Tones::orange)),
            },
        },
    };
}

View inviteCodeCard(const QString& code, bool isPending) {
    const auto copy = [code] {
        QGuiApplication::clipboard()->setText(code);
        TopNotification::success({}, texts().codeCopied());
    };
    return Transform{
        {.opacity = isPending ? 0.5 : 1.0},
        OrvantaCard{
            {.padding = 16, .color = fillColor(0.04)},
            Column{
                {.spacing = 12},
                Row{
                    {.spacing = 8},
                    IconView{Icon::Link, 18},
                    Expanded{Text{texts().inviteCode(), {.size = 13, .weight = 700, .letterSpacing = 0.6}, oneLine}},
                    OrvantaButton::icon(Icon::Copy, ClientTexts::copy(), copy, {.size = 40, .isSecondary = true}),
                },
                Text{isPending ? code : spacedCode(code), {.size = 26, .weight = 800, .family = FontFamily::Monospace},
                    centered},
            },
        },
    };
}

View actionButton(Glyph icon, QColor color, const QString& name, Callback onTap) {
    return OrvantaButton{{
        .onPressed = std::move(onTap),
        .icon = icon,
        .width = 40,
        .height = 40,
        .padding = Insets{0},
        .borderRadius = Radius{12},
        .backgroundColor = withAlpha(color, 0.12),
        .foregroundColor = color,
        .tooltip = name,
    }};
}

View approvalRow(GroupsModal& sheet, const Json& approval) {
    const ApprovalSummary summary = ApprovalSummary::of(approval);
    return Column{
        {.spacing = 10, .padding = {4, 8}},
        Row{
            {.spacing = 12},
            Box{{.width = 40, .height = 40, .align = Qt::AlignCenter, .color = fillColor(0.08), .radius = fill},
                Text{summary.initial, {.size = 16, .weight = 700}}},
            Expanded{Column{
                {.spacing = 2},
                Text{summary.requester, {.size = 15, .weight = 600}, oneLine},
                Text{summary.amount, bodySmall(), oneLine},
            }},
            actionButton(Icon::Check, Tones::green, texts().approve() + ' ' + summary.requester,
                sheet.action(&GroupsModal::approveOrReject, approval, QString("approved"))),
            actionButton(Icon::X, Tones::red, texts().reject() + ' ' + summary.requester,
                sheet.action(&GroupsModal::approveOrReject, approval, QString("rejected"))),
        },
        when(!summary.itemChips.isEmpty(),
            Wrap{{.spacing = 6, .lineSpacing = 6},
                each(summary.itemChips,
                    [](const QString& chip) {
                        return Box{{.padding = {8, 4}, .color = fillColor(0.06), .radius = fill},
                            Text{chip, {.size = 12}, oneLine}};
                    })}),
    };
}

View approvalsSection(GroupsModal& sheet, const Json::Array& approvals) {
    Views rows;
    for (const Json& approval : approvals) {
        if (!rows.empty())
            rows.push_back(OrvantaDivider{});
        rows.push_back(approvalRow(sheet, approval));
    }
    return Column{
        OrvantaSectionHeader{{.title = texts().pending(), .trailing = badge(QString::number(approvals.size()))}},
        OrvantaCard{{.padding = 10, .color = fillColor(0.04)}, Column{std::move(rows)}},
    };
}

View groupView(GroupsModal& sheet, const Json& group, const Json::Array& approvals, bool isCreating) {
    const GroupSummary summary = GroupSummary::of(group);
    const bool isAdmin = summary.isAdmin;
    return TilvanaSliverRefreshControl{
        {.onRefresh = [weak = sheet.weak_from_this()] { return refresh(weak); }, .padding = {4, 12, 4, 24}},
        Column{
            {.spacing = 16},
            heroCard(summary),
            when(isAdmin, inviteCodeCard(isCreating ? pendingCodePlaceholder : summary.inviteCode, isCreating)),
            OrvantaCard{{.padding = 10, .color = fillColor(0.04)},
                OrvantaButton{{.label = texts().messages(),
                    .onPressed = sheet.action(&GroupsModal::openGroupMessages),
                    .icon = Icon::ChatCircle,
                    .width = fill}}},
            when(isAdmin && !approvals.empty(), approvalsSection(sheet, approvals)),
            OrvantaCard{
                {.padding = 6, .color = fillColor(0.04)},
                OrvantaListTile{{
                    .title = allCaps(isAdmin ? texts().deleteGroup() : texts().leaveGroup()),
                    .subtitle = isAdmin ? texts().thisWillPermanentlyDeleteTheGroupForAllMem()
                                        : texts().youWillBeRemovedFromThisGroup(),
                    .leading = IconView{isAdmin ? Icon::Trash : Icon::SignOut, 22, Tones::red},
                    .onTap = sheet.action(&GroupsModal::deleteOrLeave),
                    .titleColor = Tones::red,
                }},
            },
        },
    };
}

View formCard(Glyph icon, const QString& title, const QString& subtitle, View fields) {
    return OrvantaCard{
        {.padding = 14, .color = fillColor(0.04)},
        Column{
            {.spacing = 12},
            OrvantaListTile{
                {.title = allCaps(title), .subtitle = subtitle, .leading = IconView{icon, 22}, .padding = 0}},
            OrvantaDivider{},
            std::move(fields),
        },
    };
}

} // namespace

View GroupsModal::build() {
    return Column{
        {.padding = {8, 8, 8, 0}},
        header(*this),
        OrvantaDivider{{0, 0}},
        Expanded{body()},
    };
}

View GroupsModal::body() {
    if (m_isLoading)
        return Center{TilvanaLoadingIndicator{80}};
    if (m_errorMessage)
        return errorView(*this, *m_errorMessage);
    if (!m_group.isNull())
        return groupView(*this, m_group, decidableApprovals(), m_isCreating);
    const View createForm = formCard(Icon::UsersThree, texts().createGroup(), texts().descriptionOptional(),
        Column{
            {.spacing = 12},
            OrvantaTextField{{.controller = m_name, .hintText = texts().groupName(), .prefixIcon = Icon::At}},
            OrvantaTextField{{.controller = m_description,
                .hintText = texts().descriptionOptional(),
                .prefixIcon = Icon::FileText,
                .maxLines = 2}},
            OrvantaButton{{.label = texts().createGroup(),
                .onPressed = m_isCreating ? Callback{} : action(&GroupsModal::createGroup),
                .icon = Icon::Sparkle,
                .isLoading = m_isCreating,
                .width = fill}},
        });
    const View joinForm = formCard(Icon::ArrowRight, texts().joinGroup(), texts().inviteCode(),
        Column{
            {.spacing = 12},
            OrvantaTextField{{.controller = m_code,
                .hintText = texts().enterCode(),
                .prefixIcon = Icon::Ticket,
                .inputFormatters = {inCapitals},
                .style = TextStyle{.size = 20, .weight = 700, .letterSpacing = 4}}},
            OrvantaButton{{.label = texts().joinGroup(),
                .onPressed = m_isJoining ? Callback{} : action(&GroupsModal::joinGroup),
                .icon = Icon::ArrowRight,
                .isLoading = m_isJoining,
                .width = fill}},
        });
    return Scroll{
        {.padding = {4, 20, 4, 24}},
        Column{
            {.spacing = 18},
            Center{Box{{.width = 72, .height = 72, .align = Qt::AlignCenter, .color = fillColor(0.06), .radius = fill},
                IconView{Icon::Users, 34}}},
            Text{allCaps(texts().noGroupsYet()), {.size = 20, .weight = 800}, centered},
            Text{texts().createYourFirstTeam(), bodySmall(), centered},
            OrvantaSlider{{
                .options = {texts().createGroup(), texts().joinGroup()},
                .selectedIndex = m_selectedForm,
                .onChanged = action(&GroupsModal::selectForm),
            }},
            m_selectedForm == 0 ? createForm : joinForm,
        },
    };
}
