#include "toolkit/view/view.h"

View View::keyed(QString key) const {
    View view = *this;
    view.m_key = std::move(key);
    return view;
}

void Children::add(View view, int position, int index) {
    if (!view)
        return;
    view.m_slot = position << 20 | index;
    m_views.push_back(std::move(view));
}

void Children::add(Views views, int position) {
    for (int index = 0; View & view : views)
        add(std::move(view), position, index++);
}

View when(bool condition, View view) {
    return condition ? std::move(view) : View{};
}

Callback enabledIf(bool condition, Callback action) {
    return condition ? std::move(action) : Callback{};
}
