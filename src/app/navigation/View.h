#pragma once

#include "app/navigation/ViewNavigator.h"
#include "app/views/Screens.h"
#include "runtime/Trackable.h"

#include <QWidget>

class QAbstractButton;
class QVBoxLayout;

namespace kestrin::app {

class TitleBar;

/// A screen: a title bar with a back button above the content. Its constructor takes the application and,
/// after that, its push data. Nothing of it survives being covered.
class View : public QWidget, public Trackable {
public:
    enum class TitleBarMode { AboveContent, OverContent, Hidden };

    View(KestrinMobileApp& app, const QString& title, TitleBarMode mode = TitleBarMode::AboveContent);
    ~View() override;

    const QString& title() const { return _title; }
    QWidget& content() const { return *_content; }
    /// Whether this is the navigator's screen. One that was left lives on until the event has ended.
    bool isActive() const;

    virtual void onViewActivate() {}
    virtual void onViewDeactivate() {}

    /// What the back button does.
    void goBack();

protected:
    KestrinMobileApp& app() const { return _app; }
    /// The content's layout, without margins.
    QVBoxLayout& contentLayout() const { return *_contentLayout; }

    /// Adds a button to the title bar's action area. `icon` is a file name in the asset folder.
    QAbstractButton* addActionButton(const QString& name, const QString& label, const QString& icon,
                                     std::function<void()> action);
    /// The same for the button that opens the map, search, directions or a settings screen.
    QAbstractButton* addActionButton(const QString& name, Screen screen);

    void setBusy(bool busy);

    /// Shows the busy indicator and pushes a screen without data.
    void open(Screen screen);

    /// Pushes a screen with data, which each screen of that entry is given again. Data that screens change
    /// is passed as a shared pointer. The busy indicator is the caller's business.
    template <class Next, class Data>
    void push(Data data)
    {
        push([data = std::move(data)](KestrinMobileApp& app) { return std::make_unique<Next>(app, data); });
    }

    void push(ViewFactory factory);

private:
    KestrinMobileApp& _app;
    QString _title;
    TitleBar* _titleBar = nullptr;
    QWidget* _content;
    QVBoxLayout* _contentLayout;
};

} // namespace kestrin::app
