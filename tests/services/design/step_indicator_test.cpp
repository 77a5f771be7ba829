#include "support/window_test.h"

#include "services/design/orvanta.h"
#include "services/design/step_indicator.h"

namespace {

struct Wizard : State {
    View build() override {
        const View next = OrvantaButton{{.label = "Next", .onPressed = [this] { setState(page, 1); }}};
        const View back = OrvantaButton{{.label = "Back", .onPressed = [this] { setState(page, 0); }}};
        return Column{
            StepIndicator{{.labels = {"Name", "Review"}, .current = page}},
            Expanded{SlidingPager{
                {.index = page, .onSettled = [this] { settledPage = page; }},
                {Column{OrvantaTextField{{.controller = name, .hintText = "Your name"}}, next}, Column{back}},
            }},
        };
    }

    TextController name;
    int page = 0;
    int settledPage = 0;
};

} // namespace

using SlidingPagerTest = WindowTest;

TEST_F(SlidingPagerTest, ShowsBothPagesWhileItSlidesAndTakesTapsOnlyAtRest) {
    const auto wizard = std::make_shared<Wizard>();
    show(Screen{wizard});
    type("Your name", "Mara");
    EXPECT_FALSE(sees("Back"));

    Animation::setEnabled(true);
    tap("Next");
    advance(250ms);
    EXPECT_TRUE(sees("Next"));
    tap("Back");
    EXPECT_EQ(wizard->page, 1);
    EXPECT_EQ(wizard->settledPage, 0);

    advance(100ms);
    EXPECT_FALSE(sees("Next"));
    EXPECT_EQ(wizard->settledPage, 1);
    tap("Back");
    advance(350ms);
    EXPECT_EQ(textOf("Your name"), "Mara");
}
