/*
 * Shows the device's own menu and print dialog, each of which blocks until the user has answered.
 */
#include "runtime/platform/DeviceDialogs.h"

#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace kestrin {

std::optional<int> chooseFromDeviceMenu(const QStringList& captions, QPoint screenPoint)
{
    QMenu menu;
    for (const QString& caption : captions) {
        menu.addAction(caption);
    }
    const QAction* chosen = menu.exec(screenPoint);
    // Actions stand in the order of the captions, and are compared by pointer, so equal captions
    // keep their own indexes.
    return chosen ? std::optional(int(menu.actions().indexOf(chosen))) : std::nullopt;
}

void printWithDevice(const QImage& picture)
{
    QPrinter printer;
    // Set before the dialog opens, as its preset; a square picture gives portrait.
    printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    QPainter painter;
    if (QPrintDialog(&printer).exec() == QDialog::Accepted && painter.begin(&printer)) {
        // The viewport is read after `begin`, so it follows the paper chosen in the dialog.
        painter.drawImage(QRect({}, picture.size().scaled(painter.viewport().size(), Qt::KeepAspectRatio)),
                          picture);
    }
}

} // namespace kestrin
