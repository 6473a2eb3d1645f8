#include "settings/StoredBounds.h"

#include <algorithm>

namespace StoredBounds {
namespace {

// Smaller than this, a window's frame and title cannot be grabbed to enlarge it.
constexpr qint64 MinimumSide = 100;
// Bound used when no screen is known (a session without a display).
constexpr qint64 MaximumSide = 8192;

qint64 overlap(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength)
{
    const qint64 from = std::max(start, areaStart);
    const qint64 to = std::min(start + length, areaStart + areaLength);
    return std::max<qint64>(0, to - from);
}

// The screen of the window's top left corner (its title bar), else the one that shows
// most of it, else the primary one.
QRect homeScreen(qint64 left, qint64 top, qint64 width, qint64 height, const QList<QRect>& screens)
{
    for (const QRect& screen : screens) {
        if (overlap(left, 1, screen.x(), screen.width()) && overlap(top, 1, screen.y(), screen.height()))
            return screen;
    }
    QRect best = screens.first();
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const qint64 area = overlap(left, width, screen.x(), screen.width())
                            * overlap(top, height, screen.y(), screen.height());
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    return best;
}

qint64 side(qint64 stored, qint64 available)
{
    const qint64 largest = std::max<qint64>(1, available);
    return std::clamp(stored, std::min(MinimumSide, largest), largest);
}

qint64 edge(qint64 stored, qint64 length, qint64 areaStart, qint64 areaLength)
{
    return std::clamp(stored, areaStart, areaStart + areaLength - length);
}

} // namespace

QRect fit(qint64 left, qint64 top, qint64 width, qint64 height, const QList<QRect>& screens)
{
    if (screens.isEmpty()) {
        return QRect(int(std::clamp<qint64>(left, -MaximumSide, MaximumSide)),
                     int(std::clamp<qint64>(top, -MaximumSide, MaximumSide)),
                     int(side(width, MaximumSide)), int(side(height, MaximumSide)));
    }
    const QRect screen = homeScreen(left, top, width, height, screens);
    const qint64 w = side(width, screen.width());
    const qint64 h = side(height, screen.height());
    return QRect(int(edge(left, w, screen.x(), screen.width())),
                 int(edge(top, h, screen.y(), screen.height())), int(w), int(h));
}

QRect fitEdges(qint64 left, qint64 top, qint64 right, qint64 bottom, const QList<QRect>& screens)
{
    return fit(left, top, right - left, bottom - top, screens);
}

} // namespace StoredBounds
