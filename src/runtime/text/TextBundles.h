#pragma once

#include "runtime/events/EventDispatcher.h"

#include <QLocale>
#include <QStringList>

#include <map>
#include <optional>
#include <variant>

namespace kestrin {

/// The localised texts of the process, by bundle name and key. It starts in American English.
class TextBundles : public EventDispatcher {
public:
    /// The locale or a bundle changed.
    static constexpr EventType<Event> CHANGE{"change"};
    /// The bundle that comes with every locale: "dateFormat", and the lists "monthNames", "monthNamesShort",
    /// "dayNames" and "dayNamesShort", the last two from Sunday.
    static constexpr const char* SHARED = "SharedResources";

    using Bundle = std::map<QString, std::variant<QString, QStringList>>;

    static TextBundles& instance();

    const QLocale& locale() const { return _locale; }
    void setLocale(const QLocale& locale);
    /// Replaces a locale's bundle of that name; an empty one takes it away.
    void setBundle(const QLocale& locale, const QString& name, Bundle bundle);

    /// None when the current locale lacks the bundle or the key.
    std::optional<QString> text(const QString& bundle, const QString& key) const;
    std::optional<QStringList> texts(const QString& bundle, const QString& key) const;

    void announceChange();

private:
    TextBundles();

    template <class Value>
    std::optional<Value> find(const QString& bundle, const QString& key) const;

    QLocale _locale;
    /// By locale name and bundle name.
    std::map<std::pair<QString, QString>, Bundle> _bundles;
};

} // namespace kestrin
