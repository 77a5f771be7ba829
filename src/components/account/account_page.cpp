#include "components/account/account_page.h"

#include "components/account/account_rules.h"
#include "components/sign_in/sign_in_form_view.h"
#include "services/design/detail_rows.h"
#include "services/design/entrance.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/profile_fields_view.h"
#include "services/design/tilvana_desktop_layout.h"

using namespace OrvantaTheme;

namespace {

constexpr QPointF fromLeft{-30, 0}, fromRight{30, 0}, fromAbove{0, -30}, fromBelow{0, 30};

View enter(QPointF from, Duration duration, View child) {
    return Entrance{{.duration = duration, .offset = from}, std::move(child)};
}

QColor surfaceColor() {
    return fillColor(pick(0.03, 0.06));
}

View buildGlassSection(const QString& title, View rows) {
    return Column{
        {.spacing = 12},
        Padding{{4, 0}, Text{title, {.size = 20, .weight = 700, .letterSpacing = -0.4}}},
        Box{{.padding = 8, .color = surfaceColor(), .radius = 25}, std::move(rows)},
    };
}

/// A row without an action has no room for a hover tint, and makes up for it to stay in line with the others.
constexpr Insets plainRowPadding{14, 8};

View buildListItem(Icon icon, const QString& title, const QString& subtitle, Callback onTap) {
    return OrvantaListTile::navigation({
        .title = title,
        .subtitle = subtitle,
        .leading = IconView{icon},
        .onTap = std::move(onTap),
    });
}

View buildInfoItem(Icon icon, const QString& label, const QString& value) {
    return OrvantaListTile{{
        .title = value.isEmpty() ? texts().notSet() : value,
        .subtitle = label,
        .leading = IconView{icon},
        .padding = plainRowPadding,
    }};
}

View quickAction(Icon icon, const QString& label, Callback onTap) {
    // The label answers the pointer too; Tab stops once, on the round button.
    const Pressable::Options caption{.onTap = onTap, .role = QAccessible::StaticText, .isTabStop = false};
    return Expanded{Column{
        {.spacing = 8, .cross = Cross::Center},
        OrvantaButton::icon(icon, label, onTap, {.size = 48}),
        Pressable{caption, Text{label, {.size = 11, .weight = 600}, centered}},
    }};
}

View header(const AccountPage& page) {
    return Row{
        {.spacing = 12, .padding = {0, 8, 0, 0}},
        IconView{filled(Icon::User), 28},
        Expanded{Text{texts().myAccount(), {.size = 32, .weight = 700, .letterSpacing = -0.6, .lineHeight = 1.2}}},
        when(page.session->isLoggedIn,
            OrvantaButton{{
                .onPressed = page.sessionFlow->action(&SessionFlow::logout),
                .icon = Icon::Power,
                .isSecondary = true,
                .tooltip = texts().signOut(),
            }}),
    };
}

View profileCard(const AccountPage& page) {
    const Session& session = *page.session;
    const Avatar::Options avatar{
        .source = resolveCurrentUserProfileImage(session),
        .name = session.userName.isEmpty() ? "U" : session.userName,
        .size = 72,
        .radius = 25,
    };
    return Box{
        {.padding = 25, .color = surfaceColor(), .radius = TilvanaDesktopLayout::cardCornerRadius},
        Row{
            {.spacing = 20},
            buildEditableAvatar(avatar, page.account->action(&AccountFlow::changeProfilePhoto)),
            Expanded{Column{
                {.spacing = 4},
                Text{getAccountDisplayLabel(session), {.size = 22, .weight = 700}, {.maxLines = 2}},
                Text{session.userEmail, {.size = 16, .color = hintColor(0.55)}, oneLine},
            }},
        },
    };
}

View addressRows(AccountFlow& account) {
    return buildListItem(Icon::House, texts().manageAddresses(), texts().deliveryAndBilling(),
        account.action(&AccountFlow::showAddresses));
}

View informationRows(const Session& session, const DisplaySettings& display) {
    Views rows{
        buildInfoItem(Icon::User, texts().name(), session.userName),
        buildInfoItem(Icon::At, texts().username(), session.userUsername.isEmpty() ? "" : '@' + session.userUsername),
        buildInfoItem(Icon::Envelope, texts().email(), session.userEmail),
        buildInfoItem(Icon::Phone, texts().phone(), session.userPhone.value_or("")),
        buildInfoItem(Icon::Calendar, texts().birthDate(),
            session.userBirthDate ? display.formatDate(session.userBirthDate) : ""),
    };
    if (session.lastLogin)
        rows.push_back(buildInfoItem(Icon::Clock, texts().lastLogin(),
            formatLastLoginDate(*session.lastLogin, Clock::now())));
    if (session.createdAt)
        rows.push_back(buildInfoItem(Icon::CalendarPlus, texts().accountCreated(),
            display.formatDate(session.createdAt)));
    return DividedColumn{rows};
}

QString twoFactorSubtitle(const Session& session) {
    if (!session.has2FAEnabled)
        return texts().disabled();
    const QString code = session.user2FACode.value_or("");
    return "Code: " + (code.isEmpty() ? texts().noCode() : QString{"•"}.repeated(code.size()));
}

View buildBiometricListItem(const Session& session, AccountFlow& account) {
    const QString availability = session.biometricAvailable ? texts().available() : texts().notAvailable();
    const OrvantaListTile::Options row{
        .title = texts().biometricAuthentication(),
        .subtitle = session.biometricEnabled ? texts().enabled() : availability,
        .leading = IconView{Icon::Lock},
        .padding = plainRowPadding,
    };
    if (!session.biometricAvailable)
        return OrvantaListTile::toggle(row, false, nullptr);
    return OrvantaListTile::toggle(row, session.biometricEnabled, account.action(&AccountFlow::toggleBiometricSetting));
}

View securityRows(const Session& session, AccountFlow& account) {
    return Column{
        buildListItem(Icon::Shield, texts().twoFactorAuth(), twoFactorSubtitle(session),
            account.action(&AccountFlow::show2FACode)),
        buildBiometricListItem(session, account),
        buildListItem(Icon::Lock, texts().changePassword(), texts().updateYourPassword(),
            account.action(&AccountFlow::showChangePasswordModal)),
        // A destructive row has no colour of its own: the deletion sheet carries the warning.
        OrvantaListTile{{
            .title = texts().deleteAccount(),
            .subtitle = texts().permanentlyDelete(),
            .leading = IconView{Icon::Trash},
            .onTap = account.action(&AccountFlow::showDeleteAccountModal),
        }},
    };
}

QString methodCount(qsizetype count) {
    return QString::number(count) + " method" + (count == 1 ? "" : "s") + " available";
}

View financeRows(const Session& session, AccountFlow& account) {
    return Column{
        buildListItem(Icon::CreditCard, texts().paymentMethods(), methodCount(std::ssize(session.paymentMethods)),
            account.action(&AccountFlow::showPaymentMethods)),
        buildListItem(Icon::Bag, texts().orderHistory(), texts().viewYourOrders(),
            account.action(&AccountFlow::showTransactionHistory)),
    };
}

View settingsRows(AccountFlow& account) {
    return Column{
        buildListItem(Icon::User, texts().editProfile(), texts().changeNameEmailPhone(),
            account.action(&AccountFlow::showProfileEdit)),
        buildListItem(Icon::Gear, texts().settings(), texts().themeLangCurrency(),
            account.action(&AccountFlow::showSettings)),
    };
}

/// A feature that the account page leads to adds its quick action or its section here.
View signedInContent(const AccountPage& page) {
    const Session& session = *page.session;
    AccountFlow& account = *page.account;
    const Row quickActions{
        quickAction(Icon::User, texts().editProfile(), account.action(&AccountFlow::showProfileEdit)),
        quickAction(Icon::UsersThree, texts().groups(), account.action(&AccountFlow::showGroups)),
        quickAction(Icon::CreditCard, texts().payment(), account.action(&AccountFlow::showPaymentMethods)),
        quickAction(Icon::FileText, texts().history(), account.action(&AccountFlow::showTransactionHistory)),
    };
    const View googleRow = buildListItem(Icon::Link, texts().googleAccount(), texts().online(),
        page.sessionFlow->action(&SessionFlow::signInWithGoogle));
    return Column{
        {.spacing = 32, .padding = {0, 0, 0, 40}},
        enter(fromAbove, 500ms, profileCard(page)),
        when(!page.shell->isSheetOpen(), enter(fromBelow, 600ms, quickActions)),
        enter(fromRight, 700ms, buildGlassSection(texts().myAddresses(), addressRows(account))),
        enter(fromBelow, 900ms,
            buildGlassSection(texts().accountInformation(), informationRows(session, *page.display))),
        enter(fromLeft, 1000ms, buildGlassSection(texts().finance(), financeRows(session, account))),
        enter(fromRight, 1100ms, buildGlassSection(texts().privacySecurity(), securityRows(session, account))),
        buildGlassSection(texts().settings(), settingsRows(account)),
        when(session.isGoogleConnected, buildGlassSection(texts().connectedAccounts(), googleRow)),
    };
}

} // namespace

View buildAccountPage(AccountPage page) {
    return Builder{[page = std::move(page)] {
        watch(*page.session);
        watch(*page.display);
        watch(*page.shell);
        return Scroll{
            {.padding = TilvanaDesktopLayout::pageContentPadding},
            Column{
                enter(fromLeft, 400ms, header(page)),
                Gap{24},
                page.session->isLoggedIn ? signedInContent(page) : buildSignInForm(page.sessionFlow, page.shell),
                Gap{180},
            },
        };
    }};
}
