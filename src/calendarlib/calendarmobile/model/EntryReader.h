#pragma once

#include "calendarlib/calendarmobile/interfaces/IDataManagerHost.h"

#include <functional>

namespace kestrin::calendarlib {

/// The side of a calendar that reads entries: each value through its function when one is set, else from the
/// field of the given name. A failure is raised again under the name of the value's function.
class EntryReader : public IDataManagerHost {
public:
    using Function = std::function<FieldValue(const CalendarEntry&)>;

    const QString& labelField() const { return _label.field; }
    /// A null text is ignored.
    void setLabelField(const QString& name) { _label.field = name.isNull() ? _label.field : name; }
    const QString& startTimeField() const { return _startTime.field; }
    void setStartTimeField(const QString& name) { _startTime.field = name; }
    const QString& endTimeField() const { return _endTime.field; }
    void setEndTimeField(const QString& name) { _endTime.field = name; }
    const QString& colorField() const { return _color.field; }
    void setColorField(const QString& name) { _color.field = name; }
    const QString& columnField() const { return _column.field; }
    void setColumnField(const QString& name) { _column.field = name; }

    const Function& labelFunction() const { return _label.function; }
    void setLabelFunction(Function function) { _label.function = std::move(function); }
    const Function& startTimeFunction() const { return _startTime.function; }
    void setStartTimeFunction(Function function) { _startTime.function = std::move(function); }
    const Function& endTimeFunction() const { return _endTime.function; }
    void setEndTimeFunction(Function function) { _endTime.function = std::move(function); }
    const Function& colorFunction() const { return _color.function; }
    void setColorFunction(Function function) { _color.function = std::move(function); }
    const Function& columnFunction() const { return _column.function; }
    void setColumnFunction(Function function) { _column.function = std::move(function); }

    /// The resource columns of a day, at least 1.
    virtual int columnCount() const = 0;

    QString getCalendarEventLabel(const CalendarEntry& entry) const override;
    /// Both dates come without seconds and milliseconds, and raise when the entry has none.
    LocalDateTime getCalendarEventStartTime(const CalendarEntry& entry) const override;
    LocalDateTime getCalendarEventEndTime(const CalendarEntry& entry) const override;
    std::optional<QRgb> getCalendarEventColor(const CalendarEntry& entry) const override;
    /// 0 for an entry without the field.
    int getCalendarEventColumn(const CalendarEntry& entry, bool checkRange = true) const override;

private:
    struct Accessor {
        explicit Accessor(const char* name) : name(name), field(name) {}

        template <class Convert>
        auto read(const CalendarEntry& entry, Convert convert) const;
        LocalDateTime readDate(const CalendarEntry& entry) const;

        QString name;
        QString field;
        Function function;
    };

    Accessor _label{"label"};
    Accessor _startTime{"startTime"};
    Accessor _endTime{"endTime"};
    Accessor _color{"color"};
    Accessor _column{"column"};
};

} // namespace kestrin::calendarlib
