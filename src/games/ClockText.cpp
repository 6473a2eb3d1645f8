/*
 * Turns a clock value in milliseconds into minutes and two-digit seconds.
 */
#include "games/ClockText.h"

namespace ClockText {

QString format(qint64 milliseconds)
{
    const qint64 minutes = milliseconds / 60000;
    qint64 seconds = (milliseconds % 60000) / 1000;
    QString sign;
    // For −30000 ms, minutes is 0 and seconds −30, so the sign is added here ("-0:30"). For −65000
    // ms, minutes is −1 and already carries the sign ("-1:05").
    if (seconds < 0) {
        seconds = -seconds;
        if (minutes >= 0)
            sign = QStringLiteral("-");
    }
    return sign + QString::number(minutes) + u':' + QString::asprintf("%02lld", seconds);
}

} // namespace ClockText
