#pragma once

#include <QList>
#include <QRect>

// Window places and sizes come back from settings files that a user, an older
// copy or a damaged disk may have written: any 32-bit number can be there. Before
// a window takes one, it is fitted to the screens the desktop has now, in 64-bit
// arithmetic so that edges far apart cannot overflow.
namespace StoredBounds {

// The screens' available areas, the primary one first. A place that shows on no
// screen goes to the primary one; a size larger than its screen shrinks to it; an
// empty or inverted size takes the smallest usable one. Without screens only the
// size is bounded.
QRect fit(qint64 left, qint64 top, qint64 width, qint64 height, const QList<QRect>& screens);

// The same for bounds stored as four edges.
QRect fitEdges(qint64 left, qint64 top, qint64 right, qint64 bottom, const QList<QRect>& screens);

} // namespace StoredBounds
