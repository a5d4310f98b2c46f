/*
 * Tests ui::AddRow and the Find look-up. AddRow puts a captioned control into a QFormLayout, gives
 * the control an object name and, when one is passed, names the caption. It also makes the caption
 * the control's buddy, so the caption's access key moves focus to the control. Find returns the
 * child of the given type and name. For a missing name it records a non-fatal test failure that
 * names both the control and the window.
 */
#include "platform/ui/FormRow.h"
#include "common/Find.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

namespace {

TEST(FormRow, NamesTheControlAndMakesTheCaptionsAccessKeyReachIt)
{
    QWidget window;
    auto *form = new QFormLayout(&window);
    QLineEdit *txtORNumber = ui::AddRow(form, "&OR Number:", new QLineEdit, "txtORNumber", "lblORNumber");
    QLineEdit *txtBatch = ui::AddRow(form, "&Batch:", new QLineEdit, "txtBatch");
    // The name passed to AddRow wins over the one Named gave first, since Find finds the button as
    // "cmdSave". An empty caption still adds a row, which is why three rows are counted.
    QPushButton *cmdSave = ui::AddRow(form, "", ui::Named(new QPushButton("&Save"), "ignored"), "cmdSave");

    EXPECT_EQ(Find<QLineEdit>(window, "txtORNumber"), txtORNumber);
    EXPECT_EQ(Find<QPushButton>(window, "cmdSave"), cmdSave);
    auto *caption = Find<QLabel>(window, "lblORNumber");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), txtORNumber);
    EXPECT_EQ(form->rowCount(), 3);

    // Access keys only reach a shown, active window, so the window is shown and activated before
    // the key is sent.
    window.show();
    QApplication::setActiveWindow(&window);
    txtBatch->setFocus();
    // The "&" before "O" in the caption makes Alt+O its access key; with the caption buddied to
    // txtORNumber, focus jumps there from txtBatch.
    QTest::keyClick(txtBatch, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), txtORNumber);
}

} // namespace

namespace {

// Looks a control up in a window that lacks it.
void FindAMissingControl()
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmExample"));
    try {
        // Catching MissingControl ends the call at the failed look-up, before the returned pointer
        // is used.
        Find<QLineEdit>(window, "txtMissing")->setText(QStringLiteral("never reached"));
    } catch (const MissingControl &) {
    }
}

} // namespace

TEST(FindControl, AMissingControlFailsTheTestNamingItAndTheWindow)
{
    // EXPECT_NONFATAL_FAILURE, from gtest-spi, passes only if the call records exactly one
    // non-fatal failure whose message contains this text.
    EXPECT_NONFATAL_FAILURE(FindAMissingControl(),
                            "No control \"txtMissing\" of the expected type in window \"frmExample\"");
}
