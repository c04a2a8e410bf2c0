/*
 * Declares a menu view that makes its buttons once and lays them out anew on each resize.
 */
#pragma once

#include "app/navigation/View.h"

class QGridLayout;
class QLabel;

namespace kestrin::app {

/// The main menu, the app's first screen.
class MainView : public View {
public:
    explicit MainView(KestrinMobileApp& app);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addBanner();
    void addMenu(QVBoxLayout& column);
    void arrangeMenu(int columns);

    QGridLayout* _menu = nullptr;
    // In menu order, which arrangeMenu turns into grid cells.
    std::vector<QWidget*> _buttons;
    QLabel* _taInfo = nullptr;
};

} // namespace kestrin::app
