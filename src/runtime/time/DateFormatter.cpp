/*
 * Writes a date by cutting the pattern into runs of one repeated letter and turning each run into
 * digits, a name or a copy of itself. The names are read once in the constructor, so a formatter
 * keeps them even if the bundle changes later.
 */
#include "runtime/time/DateFormatter.h"

#include "runtime/text/TextBundles.h"

namespace kestrin {
namespace {

constexpr int SHORT_NAME_LETTERS = 3;

QStringList sharedNames(const QString& key)
{
    // Without the texts the list is empty, and names are then written as empty strings.
    return TextBundles::instance().texts(TextBundles::SHARED, key).value_or(QStringList());
}

} // namespace

DateFormatter::DateFormatter(QString pattern)
    : _pattern(std::move(pattern)),
      _monthNames(sharedNames("monthNames")),
      _shortMonthNames(sharedNames("monthNamesShort")),
      _dayNames(sharedNames("dayNames")),
      _shortDayNames(sharedNames("dayNamesShort"))
{
}

QString DateFormatter::format(LocalDateTime date) const
{
    QString text;
    for (auto run = _pattern.begin(); run != _pattern.end();) {
        // The run ends at the first different character, so "DD.MM" gives "DD", "." and "MM".
        const auto end = std::find_if(run, _pattern.end(), [run](QChar letter) { return letter != *run; });
        text += formatRun(date, *run, int(end - run));
        run = end;
    }
    return text;
}

QString DateFormatter::formatRun(LocalDateTime date, QChar letter, int length) const
{
    // The length is a minimum and cuts nothing off: "YY" still writes 2024 in full.
    const auto digits = [length](int number) { return QString("%1").arg(number, length, 10, QChar('0')); };
    const auto name = [length](const QStringList& shortNames, const QStringList& fullNames, int index) {
        return (length == SHORT_NAME_LETTERS ? shortNames : fullNames).value(index);
    };
    const bool named = length >= SHORT_NAME_LETTERS;
    switch (letter.unicode()) {
    case 'Y':
        return digits(date.fullYear());
    case 'M':
        // Months count from 0, which suits the lists but not the digits: March is 2, so "MM" gives
        // "03".
        return named ? name(_shortMonthNames, _monthNames, date.month()) : digits(date.month() + 1);
    case 'D':
        return digits(date.date());
    case 'E':
        return named ? name(_shortDayNames, _dayNames, date.day()) : digits(date.day());
    case 'J':
        return digits(date.hours());
    case 'N':
        return digits(date.minutes());
    case 'S':
        return digits(date.seconds());
    case 'Q':
        return digits(date.milliseconds());
    default:
        return {length, letter};
    }
}

} // namespace kestrin
