#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace kestrin::app {

class KestrinMobileApp;
class View;

/// Builds a screen, with the push data that it holds.
using ViewFactory = std::function<std::unique_ptr<View>(KestrinMobileApp&)>;

/// The stack of screens. Only the top entry has a screen: one that is covered or popped is deactivated before
/// the next is built, and deleted after the event that closed it. An entry that returns is built anew.
class ViewNavigator : public QWidget {
public:
    explicit ViewNavigator(KestrinMobileApp& app);

    void pushView(ViewFactory factory);
    /// The first screen stays.
    void popView();
    void popToFirstView();

    View* activeView() const { return _active; }
    int length() const { return int(_stack.size()); }

private:
    void showTopEntry();

    KestrinMobileApp& _app;
    std::vector<ViewFactory> _stack;
    View* _active = nullptr;
};

} // namespace kestrin::app
