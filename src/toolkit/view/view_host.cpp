#include "toolkit/view/view_host.h"

#include "toolkit/view/accessibility.h"
#include "toolkit/view/scroll.h"

namespace {

/// A view that is built for the size it gets can change that size, so a frame can take several passes.
constexpr int maximumPasses = 8;

int depthOf(const QPointer<BuildingElement>& element) {
    int depth = 0;
    for (const Element* above = element; above; above = above->parentElement())
        ++depth;
    return depth;
}

/// The tab stops in reading order, and with them the focused widget even if it is none.
void collectTabStops(Element& element, QWidget* focused, QWidgetList& stops) {
    if (!element.isVisible())
        return;
    if (QWidget* stop = element.tabStop())
        stops << stop;
    else if (&element == focused)
        stops << focused;
    for (Element* child : element.elements())
        collectTabStops(*child, focused, stops);
}

/// The last modal layer on screen, which lies above all the others.
Element* topModalLayer(Element& element) {
    if (!element.isVisible())
        return nullptr;
    Element* top = element.isModal() ? &element : nullptr;
    for (Element* child : element.elements()) {
        if (Element* inner = topModalLayer(*child))
            top = inner;
    }
    return top;
}

} // namespace

ViewHost::ViewHost(const View& view) {
    installAccessibility();
    setFocusPolicy(Qt::ClickFocus);
    setView(view);
}

ViewHost::~ViewHost() {
    retire();
    // While this is still a ViewHost, for whatever the states' destructors set off.
    for (Element* element : elements())
        delete element;
}

void ViewHost::setView(const View& view) {
    setChild(view);
}

void ViewHost::requestBuildOf(BuildingElement& element) {
    m_requestedBuilds.emplace_back(&element);
    requestFrame();
}

void ViewHost::requestFrame() {
    if (!std::exchange(m_isFrameRequested, true))
        QMetaObject::invokeMethod(this, &ViewHost::flush, Qt::QueuedConnection);
}

void ViewHost::flush() {
    m_isFrameRequested = true;
    for (int pass = 0; pass < maximumPasses && (needsArranging() || !m_requestedBuilds.empty()); ++pass) {
        auto builds = std::exchange(m_requestedBuilds, {});
        std::ranges::stable_sort(builds, {}, depthOf);
        for (const auto& element : builds) {
            if (element)
                element->buildIfRequested();
        }
        place(geometry());
    }
    m_isFrameRequested = false;
    if (!m_requestedBuilds.empty())
        requestFrame();
}

void ViewHost::resizeEvent(QResizeEvent*) {
    rearrange();
    flush();
}

// Qt's own chain follows the order in which widgets were created, which is not the order on screen.
bool ViewHost::focusNextPrevChild(bool next) {
    QWidget* const focused = window()->focusWidget();
    QWidgetList stops;
    Element* const modal = topModalLayer(*this);
    collectTabStops(modal ? *modal : *this, focused, stops);
    if (stops.isEmpty())
        return false;
    const qsizetype current = std::max<qsizetype>(stops.indexOf(focused), next ? -1 : 0);
    QWidget* const target = stops[(current + (next ? 1 : stops.size() - 1)) % stops.size()];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    scrollIntoView(*target);
    return true;
}
