/*
 * Stores text bundles for several locales in one object and looks them up for the current locale
 * alone, with no fallback to another. A locale's shared bundle is built from Qt's locale data when
 * that locale is chosen. Both setters dispatch `CHANGE` last, after the new state is in place, so
 * a listener that asks again gets the new texts.
 */
#include "runtime/text/TextBundles.h"

#include <QRegularExpression>

namespace kestrin {
namespace {

constexpr int MONTHS_PER_YEAR = 12;

QStringList monthNames(const QLocale& locale, QLocale::FormatType format)
{
    QStringList names;
    for (int month = 1; month <= MONTHS_PER_YEAR; ++month) {
        names << locale.monthName(month, format);
    }
    return names;
}

QStringList dayNames(const QLocale& locale, QLocale::FormatType format)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7, so Sunday is put in front separately.
    QStringList names{locale.dayName(Qt::Sunday, format)};
    for (int day = Qt::Monday; day <= Qt::Saturday; ++day) {
        names << locale.dayName(day, format);
    }
    return names;
}

/// The locale's order and separators, in the letters of `DateFormatter`.
QString datePattern(const QLocale& locale)
{
    // Qt's quotes around literal text go, and each run of a letter gets a fixed length: `d.M.yy`
    // becomes `DD.MM.YYYY`.
    return locale.dateFormat(QLocale::ShortFormat)
        .remove('\'')
        .replace(QRegularExpression("d+"), "DD")
        .replace(QRegularExpression("M+"), "MM")
        .replace(QRegularExpression("y+"), "YYYY");
}

TextBundles::Bundle sharedBundle(const QLocale& locale)
{
    return {{"dateFormat", datePattern(locale)},
            {"monthNames", monthNames(locale, QLocale::LongFormat)},
            {"monthNamesShort", monthNames(locale, QLocale::ShortFormat)},
            {"dayNames", dayNames(locale, QLocale::LongFormat)},
            {"dayNamesShort", dayNames(locale, QLocale::ShortFormat)}};
}

} // namespace

TextBundles::TextBundles()
{
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

TextBundles& TextBundles::instance()
{
    static TextBundles bundles;
    return bundles;
}

void TextBundles::setLocale(const QLocale& locale)
{
    _locale = locale;
    // `try_emplace` leaves an existing entry alone, so a shared bundle set through `setBundle`
    // survives a later choice of that locale.
    _bundles.try_emplace({locale.name(), SHARED}, sharedBundle(locale));
    announceChange();
}

void TextBundles::setBundle(const QLocale& locale, const QString& name, Bundle bundle)
{
    _bundles[{locale.name(), name}] = std::move(bundle);
    announceChange();
}

template <class Value>
std::optional<Value> TextBundles::find(const QString& bundle, const QString& key) const
{
    const auto found = _bundles.find({_locale.name(), bundle});
    if (found == _bundles.end()) {
        return std::nullopt;
    }
    const auto entry = found->second.find(key);
    // An entry of the other type counts as missing: asking `text` for `monthNames` gives none.
    const Value* value = entry == found->second.end() ? nullptr : std::get_if<Value>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<QString> TextBundles::text(const QString& bundle, const QString& key) const
{
    return find<QString>(bundle, key);
}

std::optional<QStringList> TextBundles::texts(const QString& bundle, const QString& key) const
{
    return find<QStringList>(bundle, key);
}

void TextBundles::announceChange()
{
    dispatchEvent(Event(CHANGE));
}

} // namespace kestrin
