#pragma once

#include <QString>
#include <QtGlobal>

// The text of a board's clock, in one form whether it shows the server's time or counts
// down between two positions, so that a running clock does not change its look at each
// move: minutes (any number of digits) and two-digit seconds, a "-" in front of a time past
// zero ("9:26", "2:05", "60:00", "-0:30", "-1:05").
namespace ClockText {

QString format(qint64 milliseconds);

} // namespace ClockText
