#include "main/frmMainCashier.h"

#include <QMdiArea>
#include <gtest/gtest.h>

TEST(MainWindow, IsAMultipleDocumentFrameTitledNorvane)
{
    frmMainCashier window;
    EXPECT_EQ(window.objectName(), QStringLiteral("frmMainCashier"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Norvane"));
    ASSERT_NE(window.findChild<QMdiArea *>(), nullptr);
}
