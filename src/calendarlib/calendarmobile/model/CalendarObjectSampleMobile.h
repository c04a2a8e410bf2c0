#pragma once

#include "calendarlib/calendarmobile/model/CalendarEntry.h"

#include <QRgb>
#include <QVariant>

namespace kestrin::calendarlib {

/// A ready-made entry with the fields that the calendar reads by default. A setter announces a new value.
class CalendarObjectSampleMobile : public CalendarEntry {
public:
    /// Starts and ends at the present instant.
    CalendarObjectSampleMobile();
    CalendarObjectSampleMobile(QString label, LocalDateTime startTime, LocalDateTime endTime,
                               std::optional<QRgb> color = {});

    /// The caller's own payload.
    const QVariant& data() const { return _data; }
    void setData(const QVariant& data);
    const QString& label() const { return _label; }
    void setLabel(const QString& label);
    /// None leaves the block its default colour.
    std::optional<QRgb> color() const { return _color; }
    void setColor(std::optional<QRgb> color);
    int column() const { return _column; }
    void setColumn(int column);
    const QString& resource() const { return _resource; }
    void setResource(const QString& resource);
    /// A date that is changed in place announces nothing.
    LocalDateTime& startTime() { return _startTime; }
    LocalDateTime startTime() const { return _startTime; }
    void setStartTime(LocalDateTime startTime);
    LocalDateTime& endTime() { return _endTime; }
    LocalDateTime endTime() const { return _endTime; }
    void setEndTime(LocalDateTime endTime);

    bool hasField(const QString& name) const override { return find(name).has_value(); }
    FieldValue field(const QString& name) const override;
    QString toString() const override;

private:
    std::optional<FieldValue> find(const QString& name) const;
    template <class Value>
    void assign(const char* name, Value& held, const Value& value);

    QVariant _data;
    QString _label;
    std::optional<QRgb> _color;
    int _column = 0;
    QString _resource;
    LocalDateTime _startTime;
    LocalDateTime _endTime;
};

} // namespace kestrin::calendarlib
