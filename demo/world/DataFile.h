#pragma once

#include <QFile>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace kestrin::demo {

/// The lines of a built-in file from demo/data, each split into its fields.
inline std::vector<QStringList> readDataFile(const QString& name, QChar separator)
{
    QFile file(":/demo/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("The demo's data is not linked in");
    }
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        rows.push_back(line.split(separator));
    }
    return rows;
}

} // namespace kestrin::demo
