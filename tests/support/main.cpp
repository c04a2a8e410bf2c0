#include <QApplication>
#include <QTemporaryFile>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // The offscreen screen is 800 x 600 unless told otherwise, and Qt finds the widget under a press that a
    // scroller held back through the screen, so the screen must hold the tallest phone window, as a phone's
    // does.
    QTemporaryFile screens;
    if (screens.open()) {
        screens.write(R"({"screens": [{"name": "phone", "x": 0, "y": 0, "width": 1200, "height": 1200}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
