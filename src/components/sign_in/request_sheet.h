#pragma once

#include "services/design/orvanta_bottom_sheet.h"

/// A sheet that sends one request at a time and shows in a banner what a step fails with.
class RequestSheet : public Sheet {
protected:
    bool isBusy() const { return m_isBusy; }

    template <typename Self>
    Callback request(Task<> (Self::*step)()) {
        return action(&RequestSheet::run, Step{std::bind_front(step, static_cast<Self*>(this))});
    }

    /// The sheet's main button, which shows that a request runs.
    View buildSubmitButton(const QString& label, Callback onPressed) const;
    View buildOtherButton(const QString& label, Callback onPressed, std::optional<Glyph> icon = {}) const;

private:
    using Step = std::function<Task<>()>;

    Task<> run(Step step);

    bool m_isBusy = false;
};
