#include "toolkit/view/element.h"
#include "toolkit/view/layout.h"

#include <numeric>

namespace {

/// A child's claim along a row or column.
struct Claim {
    int natural = 0;
    int minimum = 0;
    int flex = 0;
};

/// The longest that a rigid claim may be so that all of them fit: the longest give way first.
int ceilingFor(const std::vector<Claim>& claims, int room) {
    const auto fits = [&](int ceiling) {
        qint64 total = 0;
        for (const Claim& claim : claims)
            total += claim.flex ? 0 : std::max(claim.minimum, std::min(claim.natural, ceiling));
        return total <= room;
    };
    int low = 0, high = std::max(room, 0);
    while (low < high) {
        const int middle = high - (high - low) / 2;
        fits(middle) ? low = middle : high = middle - 1;
    }
    return low;
}

std::vector<int> distribute(const std::vector<Claim>& claims, int room) {
    int flexes = 0;
    int reserved = 0; // So that a long rigid text cannot squeeze a flexible one to nothing.
    for (const Claim& claim : claims) {
        flexes += claim.flex;
        reserved += claim.flex ? std::max(claim.minimum, std::min(claim.natural, room / 4)) : 0;
    }
    const int ceiling = ceilingFor(claims, room - std::min(reserved, room / 2));

    std::vector<int> lengths;
    for (const Claim& claim : claims)
        lengths.push_back(claim.flex ? 0 : std::max(claim.minimum, std::min(claim.natural, ceiling)));
    int left = std::max(0, room - std::reduce(lengths.begin(), lengths.end()));
    for (size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].flex) {
            lengths[i] = static_cast<int>(qint64{left} * claims[i].flex / flexes);
            left -= lengths[i];
            flexes -= claims[i].flex;
        }
    }
    return lengths;
}

class FlexElement final : public Element {
public:
    struct Props {
        Axis axis;
        Flex::Options options;
        Children children;
    };

    void apply(const Props& props) {
        if (assign(m_options, props.options) + assign(m_axis, props.axis))
            relayout();
        setChildren(props.children.views());
    }

    bool isRow() const { return m_axis == Axis::Horizontal; }

private:
    Cross cross() const { return m_options.cross.value_or(isRow() ? Cross::Center : Cross::Stretch); }
    QSize paddingSize() const { return QSize{0, 0}.grownBy(m_options.padding.margins()); }
    int gaps() const { return qRound(m_options.spacing) * std::max<int>(0, std::ssize(elements()) - 1); }

    int flexOf(const Element& element) const {
        const bool fills = isRow() ? element.demand().fillsWidth : element.demand().fillsHeight;
        return std::max<int>(element.placement().flex, fills);
    }

    Demand measure() const override {
        Demand total{.fillsWidth = isRow() && m_options.main == Main::SpaceBetween};
        for (const Element* element : elements()) {
            const Demand& demand = element->demand();
            total.width = isRow() ? total.width + demand.width : std::max(total.width, demand.width);
            total.minWidth = isRow() ? total.minWidth + demand.minWidth : std::max(total.minWidth, demand.minWidth);
            total.fillsWidth |= isRow() ? flexOf(*element) > 0 : demand.fillsWidth;
            total.fillsHeight |= !isRow() && flexOf(*element) > 0;
            total.yieldsHeight |= demand.yieldsHeight;
        }
        const int extra = paddingSize().width() + (isRow() ? gaps() : 0);
        total.width += extra;
        total.minWidth += extra;
        return total;
    }

    std::vector<int> widthsIn(int room) const {
        std::vector<Claim> claims;
        for (const Element* element : elements())
            claims.push_back({element->demand().width, element->demand().minWidth, flexOf(*element)});
        return distribute(claims, room - gaps());
    }

    std::vector<int> heightsIn(QSize room) const {
        std::vector<Claim> claims;
        for (const Element* element : elements()) {
            const int flex = flexOf(*element);
            const int height = flex ? 0 : element->heightFor(room.width());
            claims.push_back({height, element->demand().yieldsHeight ? 0 : height, flex});
        }
        return distribute(claims, room.height() - gaps());
    }

    int measureHeight(int width) const override {
        const int room = width - paddingSize().width();
        int height = 0;
        if (isRow()) {
            const auto widths = widthsIn(room);
            for (size_t i = 0; i < widths.size(); ++i)
                height = std::max(height, dropToBaseline(*elements()[i]) + elements()[i]->heightFor(widths[i]));
        } else {
            height = gaps();
            for (const Element* element : elements())
                height += element->heightFor(room);
        }
        return height + paddingSize().height();
    }

    int dropToBaseline(const Element& element) const {
        if (cross() != Cross::Baseline)
            return 0;
        int lowest = 0;
        for (const Element* sibling : elements())
            lowest = std::max(lowest, sibling->baseline());
        return lowest - element.baseline();
    }

    void arrange() override {
        const QRect area = rect().marginsRemoved(m_options.padding.margins());
        const auto lengths = isRow() ? widthsIn(area.width()) : heightsIn(area.size());
        const int used = std::reduce(lengths.begin(), lengths.end(), gaps());
        const double spare = std::max(0, (isRow() ? area.width() : area.height()) - used);

        const Main main = m_options.main;
        const double extraGap = main == Main::SpaceBetween && lengths.size() > 1 ? spare / (lengths.size() - 1) : 0;
        double position = main == Main::Center ? std::floor(spare / 2) : main == Main::End ? spare : 0;
        for (size_t i = 0; i < lengths.size(); ++i) {
            const int start = qRound(position);
            placeInCell(*elements()[i],
                isRow() ? QRect{area.x() + start, area.y(), lengths[i], area.height()}
                        : QRect{area.x(), area.y() + start, area.width(), lengths[i]});
            position += lengths[i] + qRound(m_options.spacing) + extraGap;
        }
    }

    void placeInCell(Element& element, QRect cell) const {
        if (cross() == Cross::Stretch)
            return element.placeStretched(cell);
        const int room = isRow() ? cell.height() : cell.width();
        const int wanted = !isRow()        ? element.sizeWithin(cell.size()).width()
            : element.demand().fillsHeight ? element.demand().maxHeight
                                           : element.heightFor(cell.width());
        const int length = std::min(wanted, room);
        const int start = cross() == Cross::Center ? (room - length) / 2
            : cross() == Cross::End                ? room - length
                                                   : dropToBaseline(element);
        element.placeStretched(isRow() ? QRect{cell.x(), cell.y() + start, cell.width(), length}
                                       : QRect{cell.x() + start, cell.y(), length, cell.height()});
    }

    Axis m_axis = Axis::Horizontal;
    Flex::Options m_options;
};

class GapElement final : public Element {
public:
    void apply(int length) {
        if (assign(m_length, length))
            relayout();
    }

private:
    bool isInRow() const {
        const auto* flex = dynamic_cast<const FlexElement*>(parentElement());
        return flex && flex->isRow();
    }

    Demand measure() const override { return isInRow() ? Demand{m_length, m_length} : Demand{}; }
    int measureHeight(int) const override { return isInRow() ? 0 : m_length; }

    int m_length = 0;
};

} // namespace

Flex::Flex(Axis axis, Options options, Children children)
    : View(of<FlexElement>(FlexElement::Props{axis, options, std::move(children)})) {}

Expanded::Expanded(View child, int flex) : View(std::move(child)) {
    m_placement.flex = flex;
}

Spacer::Spacer(int flex) : Expanded(Gap{0}, flex) {}

Gap::Gap(double length) : View(of<GapElement>(qRound(length))) {}
