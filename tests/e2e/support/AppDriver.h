#pragma once

#include "app/KestrinMobileApp.h"
#include "app/navigation/View.h"
#include "demo/LocalMapService.h"
#include "maplib/Deployment.h"
#include "maplib/tilemap/TileMap.h"
#include "runtime/Error.h"
#include "support/FakePlatform.h"
#include "support/StageDriver.h"

#include <mutex>

namespace kestrin::app {

/// The whole app in a window, on the local map service over real HTTP, worked as a user would. Only the
/// clock, the position sensor and link opening are fakes. An operation that finds nothing to act on raises.
class AppDriver : public FakePlatform {
public:
    /// With a host the app talks to that platform, and the driver's own service stays idle.
    explicit AppDriver(std::optional<QString> platformHost = std::nullopt);
    ~AppDriver();

    /// Starts the app and waits for the main menu. Without a size: 320x480, 480x800 or 640x960.
    void start(int density = 160, QSize size = {});
    /// The same up to the splash picture.
    void launch(int density = 160, QSize size = {});
    KestrinMobileApp& app() const { return *_app; }
    maplib::TileMap& map() const { return *_app->map(); }
    View& screen() const { return *_app->navigator().activeView(); }
    bool isBusy() const;

    /// The active screen's widget of that name or, failing that, its button with that label.
    template <class Widget = QWidget>
    Widget& find(const QString& name) const
    {
        if (auto* widget = dynamic_cast<Widget*>(findWidget(name))) {
            return *widget;
        }
        throw Error("The screen \"" + screen().title() + "\" has no such control: " + name);
    }
    /// What a label, an input or a button shows; empty while it is hidden.
    QString textOf(const QString& name) const;
    /// The main texts of a list's rows.
    QStringList rowsOf(const QString& listName) const;

    /// Scrolls a control into view and taps it. The `tap` operations settle afterwards.
    void tap(const QString& name);
    void tapWithoutWaiting(const QString& name);
    /// Taps the first row that holds the text.
    void tapRow(const QString& listName, const QString& text);
    void tapOnStage(QPointF point);
    /// Replaces an input's text.
    void type(const QString& name, const QString& text);
    void back() { tap("btnBack"); }
    /// From the main menu to the map, with a position fix on the campus.
    void openMap();

    /// The stage of the map or calendar screen, and fresh input for it.
    Stage& stage() const;
    InputDriver stageInput() const { return InputDriver(stage()); }

    /// Lets half a second pass and all requests end, those that answers lead to included.
    void settle();
    /// Runs Qt's event loop, but not the clock, until something holds.
    void waitUntil(const std::function<bool()>& condition);

    /// What has arrived at the service under a path that holds the text, oldest first.
    std::vector<demo::Request> requests(const QString& pathPart = {}) const;
    void forgetRequests();
    /// Answers in the service's place. It runs on the service's threads.
    void intercept(demo::LocalMapService::Interceptor interceptor);

    /// Changes the body of each answer on its way from the service to the app.
    void tamper(std::function<void(const QString& url, QByteArray& body)> change);

    QImage screenshot() const;

    demo::LocalMapService service;
    /// What the app is started with.
    maplib::Deployment deployment;

private:
    class Network;

    QWidget* findWidget(const QString& name) const;
    void tapAt(QWidget& widget, QPoint point);

    std::shared_ptr<Network> _network;
    mutable std::mutex _mutex;
    std::vector<demo::Request> _requests;
    std::unique_ptr<KestrinMobileApp> _app;
};

} // namespace kestrin::app
