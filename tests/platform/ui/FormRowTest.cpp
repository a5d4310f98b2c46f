#include "platform/ui/FormRow.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "QStringPrinter.h"

namespace {

TEST(FormRow, NamesTheControlAndMakesTheCaptionsAccessKeyReachIt)
{
    QWidget window;
    auto *form = new QFormLayout(&window);
    QLineEdit *txtORNumber = ui::AddRow(form, "&OR Number:", new QLineEdit, "txtORNumber", "lblORNumber");
    QLineEdit *txtBatch = ui::AddRow(form, "&Batch:", new QLineEdit, "txtBatch");
    QPushButton *cmdSave = ui::AddRow(form, "", ui::Named(new QPushButton("&Save"), "ignored"), "cmdSave");

    EXPECT_EQ(window.findChild<QLineEdit *>("txtORNumber"), txtORNumber);
    EXPECT_EQ(window.findChild<QPushButton *>("cmdSave"), cmdSave);
    auto *caption = window.findChild<QLabel *>("lblORNumber");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), txtORNumber);
    EXPECT_EQ(form->rowCount(), 3);

    window.show();
    QApplication::setActiveWindow(&window);
    txtBatch->setFocus();
    QTest::keyClick(txtBatch, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), txtORNumber);
}

} // namespace
