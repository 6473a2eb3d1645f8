#pragma once

#include <QList>
#include <QRect>

class QWidget;

// The areas that windows may take on the desktop's screens now (without panels and
// docks), the primary screen first: what stored window bounds are fitted to.
namespace ScreenAreas {

QList<QRect> available();

// Gives a window bounds read from a settings file, fitted to those areas.
void placeStored(QWidget& window, qint64 left, qint64 top, qint64 width, qint64 height);

} // namespace ScreenAreas
