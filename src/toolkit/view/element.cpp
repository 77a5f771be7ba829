#include "toolkit/view/element.h"

#include "platform/log.h"
#include "toolkit/view/drag.h"
#include "toolkit/view/state.h"
#include "toolkit/view/view_host.h"

#include <QMouseEvent>
#include <QStyle>

namespace {
BuildingElement* elementBeingBuilt = nullptr;
}

Element::Element() {
    resize(0, 0);
}

const Demand& Element::demand() const {
    if (!m_demand)
        m_demand = measure();
    return *m_demand;
}

int Element::heightFor(int width) const {
    width = std::clamp(width, 0, demand().maxWidth);
    if (!m_lastMeasured || m_lastMeasured->width() != width)
        m_lastMeasured = QSize{width, measureHeight(width)};
    return m_lastMeasured->height();
}

QSize Element::sizeWithin(QSize area) const {
    const Demand& wanted = demand();
    const int width = std::min(wanted.fillsWidth ? wanted.maxWidth : wanted.width, area.width());
    return {width, std::min(wanted.fillsHeight ? wanted.maxHeight : heightFor(width), area.height())};
}

int Element::baseline() const {
    return child() ? child()->baseline() : 0;
}

Demand Element::measure() const {
    return child() ? child()->demand() : Demand{};
}

int Element::measureHeight(int width) const {
    return child() ? child()->heightFor(width) : 0;
}

void Element::arrange() {
    if (child())
        child()->placeStretched(rect());
}

void Element::place(const QRect& rect) {
    const QRect bounded{rect.topLeft(), rect.size().expandedTo({0, 0})};
    const bool isResized = bounded.size() != size();
    if (bounded != geometry())
        setGeometry(bounded);
    if (std::exchange(m_needsArranging, false) || isResized)
        arrange();
}

void Element::placeAligned(const QRect& area, Qt::Alignment alignment) {
    place(QStyle::alignedRect(Qt::LeftToRight, alignment, sizeWithin(area.size()), area));
}

void Element::placeStretched(const QRect& area, Qt::Alignment alignment) {
    const QSize size = area.size().boundedTo({demand().maxWidth, demand().maxHeight});
    place(QStyle::alignedRect(Qt::LeftToRight, alignment, size, area));
}

void Element::relayout() {
    markDirty(true);
}

void Element::rearrange() {
    markDirty(false);
}

void Element::redraw() {
    for (Element* element = this; element; element = element->m_parent) {
        if (element->m_isPaintedWhole)
            return element->update();
    }
    update();
}

void Element::markDirty(bool isMeasureStale) {
    Element* top = this;
    for (Element* element = this; element; element = element->m_parent) {
        if (isMeasureStale) {
            element->m_demand.reset();
            element->m_lastMeasured.reset();
        }
        element->m_needsArranging = true;
        top = element;
    }
    if (auto* host = dynamic_cast<ViewHost*>(top))
        host->requestFrame();
}

bool Element::matches(const View& view) const {
    return m_view.m_key == view.m_key && (!view.m_key.isEmpty() || m_view.m_slot == view.m_slot)
        && m_view.m_description->type() == view.m_description->type();
}

void Element::applyView(const View& view) {
    const View previous = std::exchange(m_view, view);
    if (previous.m_placement != view.m_placement)
        relayout();
    if (previous.m_description != view.m_description)
        view.m_description->applyTo(*this);
}

bool Element::setChildren(const Views& views) {
    std::vector<Element*> unmatched = m_children;
    std::vector<Element*> next;
    for (const View& view : views) {
        const auto match = std::ranges::find_if(unmatched, [&](Element* old) { return old && old->matches(view); });
        next.push_back(match != unmatched.end() ? std::exchange(*match, nullptr) : nullptr);
    }
    // The old ones go first, so that what replaces them can take over the focus or a state.
    for (Element* old : unmatched) {
        if (old) {
            old->releaseFocus();
            old->retire();
            old->hide();
            old->deleteLater();
        }
    }
    const bool isChanged = next != m_children;
    for (size_t i = 0; i < views.size(); ++i) {
        const bool isNew = !next[i];
        if (isNew) {
            next[i] = views[i].m_description->create();
            next[i]->m_parent = this;
            next[i]->setParent(this);
        }
        next[i]->applyView(views[i]);
        if (isNew && isVisible())
            next[i]->show();
    }
    m_children = std::move(next);
    if (isChanged)
        relayout();
    return isChanged;
}

void Element::setChild(const View& view) {
    setChildren(Children{view}.views());
}

void Element::retire() {
    m_isRetired = true;
    for (Element* element : m_children)
        element->retire();
    onRetired();
}

bool Element::containsFocus() const {
    const QWidget* focused = window()->focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
}

void Element::releaseFocus() {
    if (!containsFocus())
        return;
    Element* scope = m_parent;
    while (scope->m_parent && scope->focusPolicy() != Qt::ClickFocus)
        scope = scope->m_parent;
    scope->setFocus();
}

bool Element::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        DragElement::notePress(*static_cast<QMouseEvent*>(event));
    return QWidget::event(event);
}

void BuildingElement::requestBuild() {
    if (isRetired() || std::exchange(m_isBuildRequested, true))
        return;
    if (auto* host = ancestor<ViewHost>())
        host->requestBuildOf(*this);
}

void BuildingElement::buildIfRequested() {
    if (m_isBuildRequested && !isRetired())
        buildNow();
}

void BuildingElement::buildNow() {
    m_isBuildRequested = false;
    m_watched.clear();
    BuildingElement* const outer = std::exchange(elementBeingBuilt, this);
    runGuarded([this] { build(); });
    elementBeingBuilt = outer;
}

void BuildingElement::onRetired() {
    m_watched.clear();
}

void watch(const Notifier& notifier) {
    if (BuildingElement* element = elementBeingBuilt)
        element->m_watched.push_back(notifier.listen([element] { element->requestBuild(); }));
}

void runGuarded(const Callback& callback) {
    try {
        if (callback)
            callback();
    } catch (const std::exception& error) {
        Log::failure("Error in the interface: " + QString::fromUtf8(error.what()));
    }
}
