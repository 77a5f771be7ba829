#include "components/sign_in/sign_in_form_view.h"

#include "components/sign_in/form_parts_view.h"
#include "services/design/orvanta.h"
#include "services/design/password_field.h"

using namespace OrvantaTheme;

namespace {

View welcome() {
    return Column{
        {.spacing = 8, .cross = Cross::Center, .padding = {0, 40, 0, 20}},
        Box{
            {.width = 80,
                .height = 80,
                .margin = {0, 0, 0, 16},
                .align = Qt::AlignCenter,
                .color = textColor(),
                .radius = 25},
            IconView{filled(Icon::Sparkle), 40, backgroundColor()},
        },
        Text{texts().welcomeToTilvana(), {.size = 28, .weight = 700, .family = FontFamily::Poppins}, centered},
        Text{texts().signInSubtitle(), {.size = 16, .color = hintColor(0.6)}, centered},
    };
}

View fields(SessionFlow& flow) {
    return Column{
        {.spacing = 12},
        OrvantaTextField{{
            .controller = flow.usernameController,
            .hintText = texts().usernameOrEmail(),
            .keyboardType = Qt::ImhEmailCharactersOnly,
        }},
        PasswordField{
            {.controller = flow.passwordController, .hintText = texts().password()}, PasswordField::Eye::ShowsState},
        Align{
            Qt::AlignRight,
            OrvantaButton{{
                .label = texts().forgotPassword(),
                .onPressed = flow.action(&SessionFlow::showForgotPassword),
                .isSecondary = true,
                .width = 200,
            }},
        },
    };
}

View actions(SessionFlow& flow) {
    return Column{
        {.spacing = 12},
        OrvantaButton{{
            .label = flow.isLoading() ? texts().signingIn() : texts().signIn(),
            .onPressed = flow.action(&SessionFlow::login),
            .isLoading = flow.isLoading(),
            .width = fill,
        }},
        OrvantaButton{{
            .label = texts().createAccount(),
            .onPressed = enabledIf(!flow.isLoading(), flow.action(&SessionFlow::showRegister)),
            .isSecondary = true,
            .width = fill,
        }},
        Padding{{0, 8}, buildOrDivider()},
        OrvantaButton{{
            .label = texts().continueWithGoogle(),
            .onPressed = enabledIf(!flow.isLoading(), flow.action(&SessionFlow::signInWithGoogle)),
            .icon = Icon::GoogleLogo,
            .isSecondary = true,
            .width = fill,
        }},
    };
}

} // namespace

View buildSignInForm(std::shared_ptr<SessionFlow> flow, std::shared_ptr<Shell> shell) {
    return Builder{[flow, shell] {
        watch(*flow);
        watch(*shell);
        return Align{
            Qt::AlignHCenter | Qt::AlignTop,
            Box{
                {.width = fill, .maxWidth = shell->isWideScreen() ? 520 : fill},
                Column{{.spacing = 20}, welcome(), fields(*flow), actions(*flow)},
            },
        };
    }};
}
