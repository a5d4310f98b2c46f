/*
 * Builds the named controls and frame layouts that the report dialogs share, and checks a doctor
 * box. Each New function returns a new unparented control, named through ui::Named, for the dialog
 * to place. The shift helpers work as a pair: FillShiftList fills the list in the order of the
 * entries, so ChosenShift can map the list's index straight back to the entry.
 */
#include "printing/ReportDialogParts.h"

#include "lookups/clsRevenue.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "printing/ReportEncoderBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QDateEdit *NewDatePicker(const QString &name, const QString &displayFormat)
{
    auto *picker = ui::Named(new QDateEdit, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(displayFormat);
    return picker;
}

QRadioButton *NewOption(const QString &name, const QString &caption)
{
    return ui::Named(new QRadioButton(caption), name);
}

QPushButton *NewButton(const QString &name, const QString &caption)
{
    auto *button = ui::Named(new QPushButton(caption), name);
    // With auto-default off, the button does not become the dialog's default when it gets the
    // focus, so Enter does not press it.
    button->setAutoDefault(false);
    return button;
}

QComboBox *NewDropDown(const QString &name)
{
    auto *list = ui::Named(new QComboBox, name);
    list->setEditable(false);
    return list;
}

void FillShiftList(QComboBox *list, const QList<ShiftEntry> &shifts)
{
    list->clear();
    for (const ShiftEntry &shift : shifts)
        list->addItem(shift.Name);
}

ShiftEntry ChosenShift(const QComboBox *list, const QList<ShiftEntry> &shifts)
{
    const int index = list->currentIndex();
    // The index is -1 when nothing is chosen, and it can pass the end of the entries if the list
    // was filled from a different set; both cases give the empty entry.
    if (index < 0 || index >= shifts.size())
        return {};
    return shifts[index];
}

void LayOutEncoderFrame(QGroupBox *frame, QRadioButton *all, QRadioButton *specific, ReportEncoderBox &encoder)
{
    auto *grid = new QGridLayout(frame);
    // The "all" option spans all three columns, and the name box's column stretches to take the
    // frame's spare width.
    grid->addWidget(all, 0, 0, 1, 3);
    grid->addWidget(specific, 1, 0);
    grid->addWidget(encoder.txtCollectorID, 1, 1);
    grid->addWidget(encoder.txtCollectorName, 1, 2);
    grid->setColumnStretch(2, 1);
    encoder.txtCollectorName->setMinimumWidth(200);
}

void LayOutShiftFrame(QGroupBox *frame, QRadioButton *all, QRadioButton *specific, QComboBox *shifts)
{
    auto *grid = new QGridLayout(frame);
    grid->addWidget(all, 0, 0);
    grid->addWidget(specific, 1, 0);
    grid->addWidget(shifts, 1, 1);
    grid->setColumnStretch(1, 1);
}

bool CheckDoctorBox(QLineEdit *doctorID, QLineEdit *doctorName)
{
    // An empty code passes without a look-up, and the stale name is cleared.
    if (doctorID->text().isEmpty()) {
        doctorName->clear();
        return true;
    }
    clsRevenue revenue;
    // The window's title is handed to the check along with the look-up.
    if (!ui::CheckPasses([&] { return revenue.ValidateDoctor(doctorID->text()); },
                         doctorID->window()->windowTitle().trimmed()))
        return false;
    // The code box is rewritten with the code the look-up returns, and the name box gets its text.
    doctorID->setText(revenue.Code());
    doctorName->setText(revenue.Exam());
    return true;
}
