#pragma once

#include <QColor>
#include <QDebug>
#include <QRectF>
#include <QString>

#include <ostream>

// Lets a failed expectation show Qt's values instead of their bytes.

#define KESTRIN_PRINTER(Type)                                                                                \
    inline void PrintTo(const Type& value, std::ostream* out)                                                \
    {                                                                                                        \
        *out << QDebug::toString(value).toStdString();                                                       \
    }

KESTRIN_PRINTER(QString)
KESTRIN_PRINTER(QByteArray)
KESTRIN_PRINTER(QColor)
KESTRIN_PRINTER(QPoint)
KESTRIN_PRINTER(QPointF)
KESTRIN_PRINTER(QSize)
KESTRIN_PRINTER(QSizeF)
KESTRIN_PRINTER(QRect)
KESTRIN_PRINTER(QRectF)

#undef KESTRIN_PRINTER
