/*
 * Checks that ui::OnChange and ui::OnClick run their handlers when code sets a control's value,
 * just as they do for the user's own typing or clicking. Each test puts its controls under a local
 * window and registers lambdas that append to a list. It then drives the controls and compares the
 * list with the exact order of events expected.
 */
#include "platform/ui/ValueEvents.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

TEST(OnChange, RunsWhenCodeSetsTheTextAsWhenTheUserTypes)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    QStringList seen;
    OnChange(box, [&seen, box] { seen << box->text(); });

    box->setText("1,500.00");
    box->setText("1,500.00"); // the same text again changes nothing
    // The window is shown and made active so the box can hold the keyboard; QTest::keyClicks then
    // reaches it as typed keys.
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "12");

    // Trace: the first setText gives "1,500.00", the repeat gives nothing, clear() gives "", and
    // each typed key gives one text, "1" then "12".
    EXPECT_EQ(seen, (QStringList{"1,500.00", "", "1", "12"}));

    auto *date = new QDateEdit(QDate(2024, 1, 5), &window);
    int dateChanges = 0;
    OnChange(date, [&dateChanges] { ++dateChanges; });
    date->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(dateChanges, 1);
}

TEST(OnClick, RunsWhenCodeChoosesAnOptionChecksABoxOrPicksAListEntry)
{
    QWidget window;
    auto *optCash = new QRadioButton("Cash", &window);
    auto *optCheck = new QRadioButton("Check", &window);
    auto *chkSenior = new QCheckBox("Senior", &window);
    auto *cmdSave = new QPushButton("Save", &window);
    auto *cboPaymentCode = new QComboBox(&window);
    cboPaymentCode->addItems({"CA", "IN", "OT"});
    QStringList log;
    OnClick(optCash, [&log] { log << "optCash"; });
    OnClick(optCheck, [&log] { log << "optCheck"; });
    OnClick(chkSenior, [&log] { log << "chkSenior"; });
    OnClick(cmdSave, [&log] { log << "cmdSave"; });
    OnClick(cboPaymentCode, [&log, cboPaymentCode] { log << cboPaymentCode->currentText(); });

    optCash->setChecked(true);
    optCheck->setChecked(true); // optCash loses its choice: only optCheck is clicked
    optCheck->setChecked(true); // already chosen: nothing
    chkSenior->setChecked(true);
    chkSenior->setChecked(false);
    cmdSave->click();
    // Index 2 of {"CA", "IN", "OT"} is "OT", and the handler logs the current text.
    cboPaymentCode->setCurrentIndex(2);

    // chkSenior appears twice because checking and unchecking each run its handler.
    EXPECT_EQ(log, (QStringList{"optCash", "optCheck", "chkSenior", "chkSenior", "cmdSave", "OT"}));
}

} // namespace
