#include "toolkit/view/layout.h"

#include "toolkit/view/element.h"

namespace {

class WrapElement final : public Element {
public:
    struct Props {
        Wrap::Options options;
        Children children;
    };

    void apply(const Props& props) {
        if (assign(m_options, props.options))
            relayout();
        setChildren(props.children.views());
    }

private:
    Demand measure() const override {
        Demand total;
        for (const Element* element : elements())
            total.width += element->demand().width + (element == child() ? 0 : qRound(m_options.spacing));
        return total;
    }

    std::vector<QRect> cellsIn(int room) const {
        std::vector<QRect> cells;
        size_t lineStart = 0;
        QRect line;
        const auto closeLine = [&] {
            for (; lineStart < cells.size(); ++lineStart) {
                cells[lineStart].translate(m_options.isCentered ? (room - line.width()) / 2 : 0,
                    (line.height() - cells[lineStart].height()) / 2);
            }
        };
        for (const Element* element : elements()) {
            const int width = std::min(element->demand().width, room);
            int x = cells.empty() ? 0 : line.width() + qRound(m_options.spacing);
            if (x + width > room && !cells.empty()) {
                closeLine();
                line = {0, line.y() + line.height() + qRound(m_options.lineSpacing), 0, 0};
                x = 0;
            }
            cells.emplace_back(x, line.y(), width, element->heightFor(width));
            line.setSize({x + width, std::max(line.height(), cells.back().height())});
        }
        closeLine();
        return cells;
    }

    int measureHeight(int width) const override {
        int height = 0;
        for (const QRect& cell : cellsIn(width))
            height = std::max(height, cell.y() + cell.height());
        return height;
    }

    void arrange() override {
        for (size_t i = 0; const QRect& cell : cellsIn(width()))
            elements()[i++]->place(cell);
    }

    Wrap::Options m_options;
};

/// The start and the length on one axis of a child that is held by its anchors there.
std::pair<int, int> anchored(std::optional<double> before, std::optional<double> after, int room, auto naturalIn) {
    const int free = room - qRound(before.value_or(0)) - qRound(after.value_or(0));
    const int length = before && after ? free : std::min<int>(free, naturalIn(free));
    return {before ? qRound(*before) : after ? free - length : (room - length) / 2, length};
}

class StackElement final : public Element {
public:
    void apply(const Children& children) {
        if (setChildren(children.views())) {
            for (Element* element : elements())
                element->raise();
        }
    }

private:
    Demand measure() const override {
        Demand total;
        for (const Element* element : elements()) {
            if (element->placement().anchors)
                continue;
            const Demand& demand = element->demand();
            total.width = std::max(total.width, demand.width);
            total.minWidth = std::max(total.minWidth, demand.minWidth);
            total.fillsWidth |= demand.fillsWidth;
            total.fillsHeight |= demand.fillsHeight;
            total.yieldsHeight |= demand.yieldsHeight;
        }
        return total;
    }

    int measureHeight(int width) const override {
        int height = 0;
        for (const Element* element : elements())
            height = std::max(height, element->placement().anchors ? 0 : element->heightFor(width));
        return height;
    }

    void arrange() override {
        for (Element* element : elements()) {
            if (const auto& anchors = element->placement().anchors)
                element->place(cellFor(*element, *anchors));
            else
                element->placeStretched(rect(), Qt::AlignCenter);
        }
    }

    QRect cellFor(const Element& element, const Anchors& anchors) const {
        const auto [x, w] = anchored(anchors.left, anchors.right, width(),
            [&](int free) { return element.sizeWithin({free, 0}).width(); });
        const auto [y, h] = anchored(anchors.top, anchors.bottom, height(), [&](int) { return element.heightFor(w); });
        return {x, y, w, h};
    }
};

class PagesElement final : public Element {
public:
    struct Props {
        int shownIndex;
        Children pages;
    };

    void apply(const Props& props) {
        if (m_shownIndex != props.shownIndex) {
            releaseFocus();
            relayout();
        }
        m_shownIndex = props.shownIndex;
        setChildren(props.pages.views());
        for (Element* page : elements()) {
            if (page != shown() && !page->isHidden())
                page->hide();
        }
        if (shown() && shown()->isHidden())
            shown()->show();
    }

private:
    Element* shown() const {
        return m_shownIndex >= 0 && m_shownIndex < std::ssize(elements()) ? elements()[m_shownIndex] : nullptr;
    }

    Demand measure() const override { return shown() ? shown()->demand() : Demand{}; }
    int measureHeight(int width) const override { return shown() ? shown()->heightFor(width) : 0; }

    void arrange() override {
        if (shown())
            shown()->placeStretched(rect());
    }

    int m_shownIndex = 0;
};

class LandmarkElement final : public Element {
public:
    struct Props {
        std::shared_ptr<QPointer<QWidget>> widget;
        View child;
    };

    void apply(const Props& props) {
        *props.widget = this;
        setChild(props.child);
    }
};

/// An empty page must keep its index.
Views withoutHoles(Views pages) {
    for (View& page : pages)
        page = page ? page : Gap{0};
    return pages;
}

} // namespace

Wrap::Wrap(Options options, Children children)
    : View(of<WrapElement>(WrapElement::Props{options, std::move(children)})) {}

Stack::Stack(Children children) : View(of<StackElement>(std::move(children))) {}

Positioned::Positioned(Anchors anchors, View child) : View(std::move(child)) {
    m_placement.anchors = anchors;
}

View Landmark::at(View view) const {
    return View::of<LandmarkElement>(LandmarkElement::Props{m_widget, std::move(view)});
}

QRect Landmark::area() const {
    const QWidget* widget = *m_widget;
    return widget && widget->isVisible() ? QRect{widget->mapTo(widget->window(), QPoint{}), widget->size()} : QRect{};
}

Pages::Pages(int shownIndex, Views pages)
    : View(of<PagesElement>(PagesElement::Props{shownIndex, Children{withoutHoles(std::move(pages))}})) {}
