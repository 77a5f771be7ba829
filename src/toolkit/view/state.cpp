#include "toolkit/view/state.h"

#include "toolkit/view/element.h"

class ScreenElement final : public BuildingElement {
public:
    void apply(const Screen::Provider& provider) {
        if (auto next = provider(state); next != state) {
            setChild({});
            unmount();
            state = std::move(next);
            mount();
        }
        buildIfRequested();
    }

    std::shared_ptr<State> state;

private:
    void mount() {
        state->m_context.m_element = this;
        runGuarded([this] { state->initState(); });
        buildNow();
    }

    void unmount() {
        if (!state || state->m_context.m_element != this)
            return;
        state->m_context = {};
        runGuarded([this] { state->dispose(); });
    }

    void build() override {
        watch(*state);
        setChild(state->build());
    }

    void onRetired() override {
        BuildingElement::onRetired();
        unmount();
    }
};

namespace {

class BuilderElement final : public BuildingElement {
public:
    void apply(const std::function<View()>& build) {
        m_build = build;
        buildNow();
    }

private:
    void build() override { setChild(m_build()); }

    std::function<View()> m_build;
};

class ResponsiveElement final : public BuildingElement {
public:
    void apply(const std::function<View(QSize)>& build) {
        m_build = build;
        buildNow();
    }

private:
    void build() override {
        if (m_size.isValid())
            setChild(m_build(m_size));
    }

    Demand measure() const override {
        return {.fillsWidth = true, .fillsHeight = Element::measure().fillsHeight, .yieldsHeight = true};
    }

    void arrange() override {
        if (assign(m_size, size()))
            buildNow();
        Element::arrange();
    }

    std::function<View(QSize)> m_build;
    QSize m_size;
};

} // namespace

bool Context::mounted() const {
    return m_element && !static_cast<Element*>(m_element.data())->isRetired();
}

bool Context::isVisible() const {
    return mounted() && static_cast<Element*>(m_element.data())->isVisible();
}

std::vector<std::shared_ptr<State>> Context::states() const {
    std::vector<std::shared_ptr<State>> states;
    auto* screen = mounted() ? static_cast<ScreenElement*>(m_element.data()) : nullptr;
    for (; screen; screen = screen->ancestor<ScreenElement>())
        states.push_back(screen->state);
    return states;
}

Screen::Screen(std::shared_ptr<State> state) : Screen(Provider{[state](const auto&) { return state; }}) {}

Screen::Screen(Provider provider) : View(of<ScreenElement>(std::move(provider))) {}

Builder::Builder(std::function<View()> build) : View(of<BuilderElement>(std::move(build))) {}

Responsive::Responsive(std::function<View(QSize)> build) : View(of<ResponsiveElement>(std::move(build))) {}
