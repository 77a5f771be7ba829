#pragma once

#include "toolkit/view/element.h"

#include <QPointer>

/// An ordinary widget that shows a view: the root of a tree of elements.
class ViewHost : public Element {
public:
    explicit ViewHost(const View& view = {});
    ~ViewHost() override;

    void setView(const View& view);
    /// Brings the widgets up to date now: the requested builds, outermost first, then the layout.
    void flush();
    void requestFrame();
    void requestBuildOf(BuildingElement& element);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    std::vector<QPointer<BuildingElement>> m_requestedBuilds;
    bool m_isFrameRequested = false;
};
