#pragma once

#include <QString>

#include <stdexcept>

namespace kestrin {

/// A failure of programming, such as a coordinate that is not a number. Failures of the network are events.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace kestrin
