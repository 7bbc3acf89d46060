#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The tests count pixels, so the desktop that they run on must make no difference.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* setting : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                                "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_LOGGING_RULES"}) {
        qunsetenv(setting);
    }
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
