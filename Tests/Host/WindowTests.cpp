/*
 * Shows a plain widget through `showWindow` and checks its title, size and Escape key.
 */
#include <Host/Presentation.h>

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

TEST(Window, BearsTheSourcesNameAndClosesOnEscape) {
    QWidget view;
    // The trailing `/./` drops out, which leaves the directory's name as title.
    Host::showWindow(view, {320, 240}, "fonts/\u00C9t\u00E9 [*].ufo/./");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    EXPECT_EQ(view.windowHandle()->title().toStdString(), "\u00C9t\u00E9 [*].ufo");
    EXPECT_EQ(view.size(), QSize(320, 240));

    QTest::keyClick(view.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}
