/*
 * Lists the available area of the primary screen first and then of every other screen, and passes
 * that list to StoredBounds::fit to place a window.
 */
#include "widgets/ScreenAreas.h"

#include "settings/StoredBounds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenAreas {

QList<QRect> available()
{
    QList<QRect> areas;
    // Without a primary screen, only the other screens' areas are listed, possibly none.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

void placeStored(QWidget& window, qint64 left, qint64 top, qint64 width, qint64 height)
{
    window.setGeometry(StoredBounds::fit(left, top, width, height, available()));
}

} // namespace ScreenAreas
