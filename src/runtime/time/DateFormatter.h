#pragma once

#include "runtime/time/LocalDateTime.h"

#include <QStringList>

namespace kestrin {

/// Writes dates by a pattern. The letters are Y (year), M (month), D (day), E (weekday), J (hour 0 to 23),
/// N (minute), S (second) and Q (millisecond); all else is copied. A run of n letters gives at least n
/// digits, but three M or E give the short name and four the full one. The names are those of the shared
/// text bundle at the time when the formatter is made.
class DateFormatter {
public:
    explicit DateFormatter(QString pattern);

    QString format(LocalDateTime date) const;

private:
    QString formatRun(LocalDateTime date, QChar letter, int length) const;

    QString _pattern;
    QStringList _monthNames;
    QStringList _shortMonthNames;
    QStringList _dayNames;
    QStringList _shortDayNames;
};

} // namespace kestrin
