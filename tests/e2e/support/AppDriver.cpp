/*
 * Runs the whole app against a local map service and operates it as a user would, with real mouse
 * and key events. Requests pass through a transport that knows when some are still open, and the
 * service's interceptor records each one for the tests to read. Most actions end in settle, which
 * alternates between waiting for the network and advancing the test clock, so that the next step
 * finds the app at rest.
 */
#include "e2e/support/AppDriver.h"

#include "app/widgets/BusyIndicator.h"
#include "runtime/net/NetworkTransport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QThread>

namespace kestrin::app {
namespace {

/// Real milliseconds; generous, for a busy machine under the sanitizers.
constexpr int PATIENCE = 120'000;

// Deferred deletes are sent separately, because processEvents leaves them waiting when no event
// loop is running. Without this, widgets given to deleteLater would stay findable.
void deliverEvents()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Density 240 gives 480 by 800; others scale, so 160 gives 320 by 480.
QSize phoneSize(int density)
{
    return density == 240 ? QSize(480, 800) : QSize(2 * density, 3 * density);
}

} // namespace

/// The real network, and whether any request on it is still open.
class AppDriver::Network : public NetworkTransport {
public:
    // The network itself holds one share of the token, so a count of 1 means that no completion is
    // left.
    bool isIdle() const { return _token.use_count() == 1; }

    std::unique_ptr<Transfer> send(const HttpRequest& request, Completion completion) override
    {
        // The transfer holds its completion, and so a share of the token, for as long as it is open.
        return NetworkTransport::send(request, [this, token = _token, url = request.url,
                                                completion = std::move(completion)](HttpResult result) {
            // Runs before the app's completion, so the app sees only the changed body.
            if (change) {
                change(url, result.body);
            }
            completion(std::move(result));
        });
    }

    std::function<void(const QString&, QByteArray&)> change;

private:
    // Only the number of owners matters; the value is never read.
    std::shared_ptr<bool> _token = std::make_shared<bool>();
};

AppDriver::AppDriver(std::optional<QString> platformHost)
    : deployment{.platformHost = platformHost.value_or(service.host()), .key = demo::LocalMapService::KEY},
      _network(std::make_shared<Network>())
{
    platform().http = _network;
    // Even without an interceptor this installs the recorder, so requests are kept from the start.
    intercept({});
}

AppDriver::~AppDriver()
{
    // The app goes first, while the service and network it uses still exist. The interceptor is
    // then removed because it captures this driver.
    _app.reset();
    service.setInterceptor({});
    deliverEvents();
}

void AppDriver::launch(int density, QSize size)
{
    // Ends the former app before the density changes, so two apps never run side by side.
    _app.reset();
    platform().density = density;
    _app = std::make_unique<KestrinMobileApp>(deployment);
    _app->resize(size.isValid() ? size : phoneSize(density));
    _app->show();
    waitUntil([this] { return _app->isActiveWindow(); });
}

void AppDriver::start(int density, QSize size)
{
    launch(density, size);
    // Moves the test clock on by 2.5 seconds; launch leaves this out, for tests that look at the
    // app before then.
    clock.advance(2500);
    settle();
}

bool AppDriver::isBusy() const
{
    return _app->biBusyIndicator() && _app->biBusyIndicator()->isVisible();
}

QWidget* AppDriver::findWidget(const QString& name) const
{
    // Object names take precedence over button texts, so "btnSearch" and "Red" can both be used
    // with tap.
    if (auto* named = screen().findChild<QWidget*>(name)) {
        return named;
    }
    const auto buttons = screen().findChildren<QAbstractButton*>();
    const auto labelled = std::ranges::find(buttons, name, &QAbstractButton::text);
    return labelled == buttons.end() ? nullptr : *labelled;
}

QString AppDriver::textOf(const QString& name) const
{
    const QWidget& widget = find(name);
    // A hidden widget counts as having no text, whatever it still holds.
    return widget.isVisible() ? widget.property("text").toString() : QString();
}

QStringList AppDriver::rowsOf(const QString& listName) const
{
    const auto& list = find<QListWidget>(listName);
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts << list.item(row)->text();
    }
    return texts;
}

void AppDriver::tapAt(QWidget& widget, QPoint point)
{
    // Scrolls each enclosing area, from the innermost outwards, until the point shows. The
    // position in the window is worked out afterwards, since scrolling moves it.
    for (QWidget* ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            const QPoint onPage = widget.mapTo(area->widget(), point);
            area->ensureVisible(onPage.x(), onPage.y());
        }
    }
    const QPoint inWindow = widget.mapTo(_app.get(), point);
    // A widget that is covered or outside the window is refused, so a test cannot press what a
    // user could not.
    if (_app->childAt(inWindow) != &widget) {
        throw Error("A finger cannot reach " + widget.objectName() + " on the screen \"" + screen().title() +
                    '"');
    }
    QTest::mouseClick(_app->windowHandle(), Qt::LeftButton, {}, inWindow);
    deliverEvents();
}

void AppDriver::tapWithoutWaiting(const QString& name)
{
    deliverEvents();
    QWidget& widget = find(name);
    tapAt(widget, widget.rect().center());
}

void AppDriver::tap(const QString& name)
{
    tapWithoutWaiting(name);
    settle();
}

void AppDriver::tapRow(const QString& listName, const QString& text)
{
    auto& list = find<QListWidget>(listName);
    // Takes the first row containing the text, ignoring case; value(0) gives null when there is
    // none.
    const QListWidgetItem* row = list.findItems(text, Qt::MatchContains).value(0);
    if (!row) {
        throw Error("No row holds " + text);
    }
    list.scrollToItem(row);
    tapAt(*list.viewport(), list.visualItemRect(row).center());
    settle();
}

void AppDriver::tapOnStage(QPointF point)
{
    tapAt(stage(), point.toPoint());
    settle();
}

void AppDriver::type(const QString& name, const QString& text)
{
    QWidget& input = find(name);
    // Selects and deletes the old text first, so typing an empty string leaves the field empty.
    // The new text arrives in a single key event.
    QTest::keyClick(&input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&input, Qt::Key_Delete);
    QKeyEvent typing(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&input, &typing);
}

void AppDriver::openMap()
{
    tap("btnMap");
    sensor.report(demo::LocalMapService::CAMPUS.lat, demo::LocalMapService::CAMPUS.lng, 10);
}

Stage& AppDriver::stage() const
{
    for (QWidget* widget : screen().findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<Stage*>(widget)) {
            return *found;
        }
    }
    throw Error("The screen \"" + screen().title() + "\" has no stage");
}

void AppDriver::settle()
{
    // An answer may start a timer, and a timer may send another request, so both get five turns.
    // The last wait covers requests sent by the final advance.
    for (int round = 0; round < 5; ++round) {
        waitUntil([this] { return _network->isIdle(); });
        clock.advance(100);
    }
    waitUntil([this] { return _network->isIdle(); });
}

void AppDriver::waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(PATIENCE);
    // Delivers events before each check, and tests the condition before the deadline. The deadline
    // runs in real time, independent of the test clock.
    for (deliverEvents(); !condition(); deliverEvents()) {
        if (deadline.hasExpired()) {
            throw Error("Waited in vain");
        }
        QThread::usleep(200);
    }
}

std::vector<demo::Request> AppDriver::requests(const QString& pathPart) const
{
    // The lock guards the list against the recorder in intercept; callers get copies that outlive
    // it.
    const std::scoped_lock lock(_mutex);
    std::vector<demo::Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found),
                         [&](const demo::Request& request) { return request.path.contains(pathPart); });
    return found;
}

void AppDriver::forgetRequests()
{
    const std::scoped_lock lock(_mutex);
    _requests.clear();
}

void AppDriver::intercept(demo::LocalMapService::Interceptor interceptor)
{
    // Records the request before asking the interceptor, so replaced answers are counted too. The
    // lock is held during that call, so the interceptor must not call requests or forgetRequests.
    service.setInterceptor([this, interceptor = std::move(interceptor)](const demo::Request& request) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
        return interceptor ? interceptor(request) : std::nullopt;
    });
}

void AppDriver::tamper(std::function<void(const QString&, QByteArray&)> change)
{
    _network->change = std::move(change);
}

QImage AppDriver::screenshot() const
{
    deliverEvents();
    return _app->grab().toImage();
}

} // namespace kestrin::app
