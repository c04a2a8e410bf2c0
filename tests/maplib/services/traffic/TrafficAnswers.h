#pragma once

#include <QByteArray>
#include <QString>

namespace kestrin::maplib {

inline QByteArray trafficAnswer(const QString& content, int status = 0)
{
    return QString("<response><info><statusCode>%1</statusCode></info>%2</response>")
        .arg(status)
        .arg(content)
        .toUtf8();
}

/// A record at the centre of the fixture's map.
inline QString trafficRecord(const QString& children)
{
    return "<record><lat>40</lat><lng>-100</lng>" + children + "</record>";
}

} // namespace kestrin::maplib
