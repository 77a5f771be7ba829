#pragma once

#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QEasingCurve>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QWidget>
#include <qcorotask.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <variant>
#include <vector>
