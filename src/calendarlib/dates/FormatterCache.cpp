/*
 * Chooses the pattern for each date format and keeps one formatter per format. format() asks
 * patternOf() only when the format has no formatter yet, so a changed bundle shows after clear(),
 * whereas patternOf() itself reads the bundles at each call.
 */
#include "calendarlib/dates/FormatterCache.h"

#include "runtime/text/TextBundles.h"

namespace kestrin::calendarlib {
namespace {

QString bundledOr(const QString& key, const QString& fallback)
{
    return TextBundles::instance().text(CALENDAR_BUNDLE, key).value_or(fallback);
}

} // namespace

QString FormatterCache::patternOf(DateFormat format)
{
    switch (format) {
    case DateFormat::Date:
        // The calendar's own bundle goes first, then the shared one, then an empty pattern.
        return bundledOr("dateFormat",
                         TextBundles::instance().text(TextBundles::SHARED, "dateFormat").value_or(""));
    case DateFormat::CompleteDateTime:
        // Built from the other patterns, so an overridden "dateFormat" or "hourFormat" also takes
        // effect here.
        return patternOf(DateFormat::FullDateAndTime) + " SSs QQQ";
    case DateFormat::FullDateAndTime:
        return patternOf(DateFormat::Date) + " " + patternOf(DateFormat::Hour);
    case DateFormat::FullDateAndTimeEuropean:
        return "D/MM/YYYY JJ:NN";
    case DateFormat::FullMonthYear:
        return "MMMM YYYY";
    case DateFormat::FullDay:
        return "EEEE";
    case DateFormat::MonthCellDay:
        return bundledOr("monthCellDayFormat", "D EEE");
    case DateFormat::FullDayMonthYear:
        return bundledOr("fullDayMonthYearDateFormat", "EEEE D MMMM YYYY");
    case DateFormat::FullYear:
        return bundledOr("fullYearDateFormat", "YYYY");
    case DateFormat::Hour:
        return bundledOr("hourFormat", "JJ:NN");
    case DateFormat::DateRangeFirst:
        return bundledOr("dateRangeFirstDateFormat", "D");
    case DateFormat::DateRangeSecond:
        // The pattern brings its own hyphen, because the range text is joined without a separator:
        // "13" and "-19 August 2012".
        return bundledOr("dateRangeSecondDateFormat", "-D MMMM YYYY");
    case DateFormat::DayHeaderShort:
        return bundledOr("dayHeaderShortFormat", "D");
    case DateFormat::DayHeaderMedium:
        return bundledOr("dayHeaderMediumFormat", "D MMMM");
    case DateFormat::DayHeaderLong:
        return bundledOr("dayHeaderLongFormat", "D MMMM YYYY");
    case DateFormat::YearMonth:
        return bundledOr("yearMonthFormat", "MMMM");
    case DateFormat::MonthAndYear:
        return bundledOr("monthAndYearFormat", "MMMM YYYY");
    }
    // Reached only by a value that is no enumerator.
    return {};
}

QString FormatterCache::format(DateFormat format, LocalDateTime date)
{
    auto formatter = _formatters.find(format);
    if (formatter == _formatters.end()) {
        // Looked up before inserting, since the arguments of try_emplace are evaluated even when
        // the key exists, which would read the bundles at each call.
        formatter = _formatters.try_emplace(format, patternOf(format)).first;
    }
    return formatter->second.format(date);
}

} // namespace kestrin::calendarlib
