#pragma once

#include "toolkit/views.h"

enum class NotificationType { Success, Error, Warning, Info };

/// The one channel of short feedback: a banner that slides in, stays for three seconds and replaces any other.
/// It appears at the top of the sheet that the context lies in. Where that sheet is closed or hidden behind another,
/// and for an empty context `{}`, it appears on the window, so no message is lost.
namespace TopNotification {

void show(const Context& context, const QString& message, NotificationType type, std::optional<QString> title = {});
void success(const Context& context, const QString& message);
void error(const Context& context, const QString& message, std::optional<QString> title = {});
void info(const Context& context, const QString& message);
/// Takes away the banner with that message, shown or about to be: what it told is no longer so.
void withdraw(const QString& message);

} // namespace TopNotification

/// An area at whose top edge banners appear.
struct BannerArea : View {
    explicit BannerArea(View content);
};
