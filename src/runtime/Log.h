#pragma once

#include <QString>

#include <exception>

namespace kestrin {

/// Writes a line to the debug log, the Qt logging category "kestrin". Addresses carry the platform key, so
/// the query of any address in the line is left out.
void debugLog(const QString& line);

/// Runs an action on behalf of the event loop, which no exception may cross: an error is logged instead.
template <class Action>
void runGuarded(Action&& action) noexcept
{
    try {
        action();
    } catch (const std::exception& error) {
        debugLog("Error: " + QString::fromUtf8(error.what()));
    }
}

} // namespace kestrin
