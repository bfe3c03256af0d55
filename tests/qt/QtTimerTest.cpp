#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "qt/QtTimer.h"

using namespace tvr7;

TEST(QtTimer, FiresUntilDisabled) {
    qt::QtTimer timer(10);
    int expiries = 0;
    timer.setHandler([&] { ++expiries; });
    EXPECT_FALSE(timer.isEnabled());

    timer.setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return expiries >= 2; }, 5000));
    EXPECT_TRUE(timer.isEnabled());

    timer.setEnabled(false);
    int atStop = expiries;
    // Timers fire in the order they fall due: once a later one has fired, a 10 ms timer still
    // running would have fired too.
    bool laterFired = false;
    QTimer::singleShot(30, [&] { laterFired = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return laterFired; }, 5000));
    EXPECT_EQ(expiries, atStop);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(timer.remainingMs(), -1);
}

TEST(QtTimer, EnablingAgainRestartsTheInterval) {
    qt::QtTimer timer(60000);
    timer.setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer.remainingMs() < 59000; }, 5000));
    timer.setEnabled(true);
    // A second between the two checks is ample even on a loaded machine.
    EXPECT_GT(timer.remainingMs(), 59000);
}
