// Runs the shell tests inside a QApplication, with the user's settings kept
// in a folder of their own so that tests never touch real settings. The
// tests run offscreen unless built for another platform (the on-screen
// tests use the X display that xvfb-run provides).
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef KORVEX_QPA_PLATFORM
#define KORVEX_QPA_PLATFORM "offscreen"
#endif

int main(int argc, char* argv[]) {
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", KORVEX_QPA_PLATFORM);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
