#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>

#include <optional>

namespace kestrin {

/// Pops up a menu and waits. Gives the index of the chosen caption, or none when the menu was dismissed.
std::optional<int> chooseFromDeviceMenu(const QStringList& captions, QPoint screenPoint);

/// Asks for a printer, and prints the picture as large as one page allows.
void printWithDevice(const QImage& picture);

} // namespace kestrin
