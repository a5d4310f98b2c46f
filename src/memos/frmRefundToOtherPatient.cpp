/*
 * Builds and runs the window that transfers a refund from a source patient to a destination
 * patient. Each side has an In/Out option pair, an admission number, a name and a bill, and the
 * amount box sits below both sides. Each admission box's validate handler goes through
 * ChoosePatient, which looks the patient up and fills that side's name and bill. The amount is
 * checked by MemoAmountAccepted. Save/Exit asks for confirmation and then closes the window;
 * Save/Next and Cancel clear it. ShowRefundToOtherPatient opens the window modeless, and the
 * window is deleted when it closes.
 */
#include "memos/frmRefundToOtherPatient.h"

#include "main/clsMain.h"
#include "main/frmMainCashier.h"
#include "maintenance/modEntryBoxColour.h"
#include "memos/modMemoAmounts.h"
#include "memos/modMemoPatients.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The same message is used by both save buttons when the amount is empty.
const QString kNoAmount = QStringLiteral("Please input the Total Hospital Refund.");

// The bill as the box shows it: a currency value in the regional number format; no bill (no row) stays empty.
QString BillText(const QString &bill)
{
    // Any non-numeric text, such as an empty bill, is shown unchanged; only numeric text is
    // reformatted.
    if (!text::IsNumeric(bill))
        return bill;
    return text::FormatNumber(text::Currency::FromText(bill));
}

QLineEdit *SkippedBox(const QString &name)
{
    auto *box = ui::Named(new QLineEdit, name);
    // With ClickFocus, Tab skips these boxes, but a mouse click can still focus them.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

frmRefundToOtherPatient::frmRefundToOtherPatient(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    Build();
    // The cursor starts in the source admission number.
    txtIDNum->setFocus();
    ui::CenterOnScreen(this);
}

void frmRefundToOtherPatient::Build()
{
    setObjectName(QStringLiteral("frmRefundToOtherPatient"));
    setWindowTitle(QStringLiteral("Refund to other Patient"));
    auto *layout = new QVBoxLayout(this);

    // Controls and layout.
    // clang-format off
    lblORNum = ui::Caption(QStringLiteral(" Source Patient"), QStringLiteral("lblORNum"), this);
    QFont bold = lblORNum->font();
    bold.setBold(true);
    lblORNum->setFont(bold);
    auto *source = new QWidget(this);
    // The source side defaults to "In", so the lookup searches in-patients unless "Out" is chosen.
    optBatch1 = ui::Named(new QRadioButton(QStringLiteral("In")), QStringLiteral("optBatch1"));
    optBatch2 = ui::Named(new QRadioButton(QStringLiteral("Out")), QStringLiteral("optBatch2"));
    optBatch1->setChecked(true);
    txtIDNum = ui::Named(new QLineEdit, QStringLiteral("txtIDNum"));
    txtPatientName = SkippedBox(QStringLiteral("txtPatientName"));
    txtTotalHospbill = SkippedBox(QStringLiteral("txtTotalHospbill"));
    txtTotalHospbill->setReadOnly(true);
    auto *sourceType = new QHBoxLayout;
    sourceType->addWidget(optBatch1);
    sourceType->addWidget(optBatch2);
    auto *sourceGrid = new QGridLayout(source);
    sourceGrid->addWidget(ui::Caption(QStringLiteral("Patient Type"), QStringLiteral("lblBatch"), source), 0, 0);
    sourceGrid->addLayout(sourceType, 0, 1);
    ui::PlaceLabelled(sourceGrid, 1, 0, ui::Caption(QStringLiteral("Admission No."), QStringLiteral("lblAdmission"), source), txtIDNum);
    ui::PlaceLabelled(sourceGrid, 2, 0, ui::Caption(QStringLiteral("Patient Name"), QStringLiteral("lblPatient"), source), txtPatientName);
    ui::PlaceLabelled(sourceGrid, 3, 0, ui::Caption(QStringLiteral("Hospital Bills"), QStringLiteral("Label2"), source), txtTotalHospbill);
    layout->addWidget(lblORNum);
    layout->addWidget(source);

    Frame4 = ui::Named(new QGroupBox(QStringLiteral("Destination Patient"), this), QStringLiteral("Frame4"));
    Option2 = ui::Named(new QRadioButton(QStringLiteral("In")), QStringLiteral("Option2"));
    Option1 = ui::Named(new QRadioButton(QStringLiteral("Out")), QStringLiteral("Option1"));
    // Option2 is the destination's "In" choice and is checked by default.
    Option2->setChecked(true);
    txtIdnum2 = ui::Named(new QLineEdit, QStringLiteral("txtIdnum2"));
    txtPatientName2 = SkippedBox(QStringLiteral("txtPatientName2"));
    txtTotalHospBill2 = SkippedBox(QStringLiteral("txtTotalHospBill2"));
    txtTotalHospBill2->setReadOnly(true);
    auto *destinationType = new QHBoxLayout;
    destinationType->addWidget(Option2);
    destinationType->addWidget(Option1);
    auto *destination = new QGridLayout(Frame4);
    destination->addWidget(ui::Caption(QStringLiteral("Patient Type"), QStringLiteral("Label3"), Frame4), 0, 0);
    destination->addLayout(destinationType, 0, 1);
    ui::PlaceLabelled(destination, 1, 0, ui::Caption(QStringLiteral("Admission No."), QStringLiteral("Label9"), Frame4), txtIdnum2);
    ui::PlaceLabelled(destination, 2, 0, ui::Caption(QStringLiteral("Patient Name"), QStringLiteral("Label8"), Frame4), txtPatientName2);
    ui::PlaceLabelled(destination, 3, 0, ui::Caption(QStringLiteral("Hospital Bills"), QStringLiteral("Label10"), Frame4), txtTotalHospBill2);
    layout->addWidget(Frame4);

    txtGrossAmount = ui::Named(new QLineEdit, QStringLiteral("txtGrossAmount"));
    auto *amount = new QGridLayout;
    ui::PlaceLabelled(amount, 0, 0, ui::Caption(QStringLiteral("Refund Transfer Amount:"), QStringLiteral("Label1"), this), txtGrossAmount);
    layout->addLayout(amount);

    cmdSaveExit = ui::Named(new QPushButton(QStringLiteral("&Save/Exit")), QStringLiteral("cmdSaveExit"));
    cmdSaveNext = ui::Named(new QPushButton(QStringLiteral("Save/&Next")), QStringLiteral("cmdSaveNext"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    cmdExit = ui::Named(new QPushButton(QStringLiteral("&Exit")), QStringLiteral("cmdExit"));
    for (QPushButton *button : {cmdSaveExit, cmdSaveNext, cmdCancel, cmdExit})
        button->setAutoDefault(false);
    layout->addLayout(ui::ButtonRow({cmdSaveExit, cmdSaveNext, cmdCancel, cmdExit}));
    // clang-format on

    // The two pairs are option groups of their own.
    auto *sourcePair = new QButtonGroup(this);
    sourcePair->addButton(optBatch1);
    sourcePair->addButton(optBatch2);
    auto *destinationPair = new QButtonGroup(this);
    destinationPair->addButton(Option2);
    destinationPair->addButton(Option1);
    // Tab moves only between the two admission numbers, the amount and Save/Exit; the name and
    // bill boxes are skipped.
    setTabOrder(txtIDNum, txtIdnum2);
    setTabOrder(txtIdnum2, txtGrossAmount);
    setTabOrder(txtGrossAmount, cmdSaveExit);

    // Events.
    ui::OnKeyPress(this, [this](int &keyAscii) { Form_KeyPress(keyAscii); });
    for (QLineEdit *box : {txtIDNum, txtIdnum2, txtGrossAmount})
        FollowFocusColour(box);
    ui::OnValidate(txtIDNum, [this](bool &cancel) { txtIDNum_Validate(cancel); });
    ui::OnValidate(txtIdnum2, [this](bool &cancel) { txtIdnum2_Validate(cancel); });
    ui::MarkMoneyBox(txtGrossAmount, QStringLiteral("Amount entered is not a valid number."));
    ui::OnValidate(txtGrossAmount, [this](bool &cancel) { txtGrossAmount_Validate(cancel); });
    connect(cmdSaveExit, &QPushButton::clicked, this, [this] { cmdSaveExit_Click(); });
    connect(cmdSaveNext, &QPushButton::clicked, this, [this] { cmdSaveNext_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmRefundToOtherPatient::Form_KeyPress(int &keyAscii)
{
    // This form-level handler acts only while a line edit has the focus.
    if (!qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        return;
    // Return moves to the next box, an apostrophe is dropped, and any other key is upper-cased.
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        ui::SendTab();
    } else if (keyAscii == '\'') {
        keyAscii = 0;
    } else {
        keyAscii = ui::UpperCaseKeyAscii(keyAscii);
    }
}

// Returns true only when SelectPatient picks a patient; the picked number and short name then
// replace the boxes' text. For an out-patient the name box is also disabled. The bill is read for
// whatever number the box holds, even after a failed pick.
bool frmRefundToOtherPatient::ChoosePatient(bool inpatient, QLineEdit *idBox, QLineEdit *nameBox, QLineEdit *billBox)
{
    bool chosen = false;
    ui::Attempt([&] {
        PickedPatient picked;
        chosen = SelectPatient(idBox->text(), inpatient ? PatientKind::Inpatient : PatientKind::Outpatient, picked);
        if (chosen) {
            idBox->setText(picked.Data.IDNumber);
            nameBox->setText(PatientShortName(picked.Data));
            if (!inpatient)
                nameBox->setEnabled(false);
        }
        billBox->setText(BillText(clsMain().GetPatientHospitalBill(idBox->text(), QString())));
    });
    // When ui::Attempt catches a failure before the pick finishes, chosen is still false, so the
    // box keeps the focus.
    return chosen;
}

void frmRefundToOtherPatient::txtIDNum_Validate(bool &cancel)
{
    // The source's "In" option picks in-patients; otherwise out-patients are searched.
    cancel = !ChoosePatient(optBatch1->isChecked(), txtIDNum, txtPatientName, txtTotalHospbill);
}

void frmRefundToOtherPatient::txtIdnum2_Validate(bool &cancel)
{
    // The destination is looked up the same way, with its own option pair and boxes.
    cancel = !ChoosePatient(Option2->isChecked(), txtIdnum2, txtPatientName2, txtTotalHospBill2);
}

void frmRefundToOtherPatient::txtGrossAmount_Validate(bool &cancel)
{
    if (!MemoAmountAccepted(txtGrossAmount->text(), false))
        cancel = true;
}

void frmRefundToOtherPatient::cmdSaveExit_Click()
{
    // An empty amount is refused before the question is asked.
    if (txtGrossAmount->text().isEmpty()) {
        ui::MsgBox(kNoAmount, ui::vbCritical, QStringLiteral("Important!"));
        return;
    }
    // The question names both patients as their name boxes show them.
    const QString question = QStringLiteral("You are about to perform payment transfer from patient ") +
                             txtPatientName->text() + QStringLiteral(" to ") + txtPatientName2->text() +
                             QStringLiteral(". \r\n\r\n Do you still with to continue?");
    // Any answer other than Yes leaves the window open with its entry.
    if (ui::MsgBox(question, ui::vbYesNo, QStringLiteral("Refund to other patient")) != ui::vbYes)
        return;
    close();
}

void frmRefundToOtherPatient::cmdSaveNext_Click()
{
    // Save/Next checks only that an amount was entered, then clears the window for the next
    // transfer.
    if (txtGrossAmount->text().isEmpty()) {
        ui::MsgBox(kNoAmount, ui::vbCritical, QStringLiteral("Important!"));
        return;
    }
    ClearRefundForm();
}

void frmRefundToOtherPatient::cmdCancel_Click()
{
    ClearRefundForm();
}

void frmRefundToOtherPatient::cmdExit_Click()
{
    close();
}

void frmRefundToOtherPatient::ClearRefundForm()
{
    // Clears both sides and the amount. The In/Out choices, and a name box disabled by an
    // out-patient pick, stay as they are.
    for (QLineEdit *box :
         {txtTotalHospbill, txtIDNum, txtPatientName, txtGrossAmount, txtIdnum2, txtPatientName2, txtTotalHospBill2})
        box->clear();
}

void ShowRefundToOtherPatient(frmMainCashier &main)
{
    // The window is parented to the main window and shown modeless. WA_DeleteOnClose makes it
    // delete itself when it closes.
    auto *window = new frmRefundToOtherPatient(&main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
