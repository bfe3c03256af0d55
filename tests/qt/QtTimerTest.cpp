#include <gtest/gtest.h>

#include <QTest>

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
    QTest::qWait(50);
    EXPECT_EQ(expiries, atStop);
    EXPECT_FALSE(timer.isEnabled());
}

TEST(QtTimer, EnablingAgainRestartsTheInterval) {
    qt::QtTimer timer(1000);
    int expiries = 0;
    timer.setHandler([&] { ++expiries; });
    timer.setEnabled(true);
    QTest::qWait(700);
    timer.setEnabled(true);
    // Without the restart it would have expired 1000 ms after the first start.
    QTest::qWait(700);
    EXPECT_EQ(expiries, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return expiries == 1; }, 5000));
}
