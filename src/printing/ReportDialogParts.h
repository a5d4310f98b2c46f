#pragma once

#include "printing/modReportPeriods.h"

#include <QList>
#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class ReportEncoderBox;
class QDateEdit;
class QRadioButton;
class QPushButton;

// Small pieces of the report dialogs' windows: named controls in their design state.

// A date picker with a drop-down calendar showing the date in the given display format.
QDateEdit *NewDatePicker(const QString &name, const QString &displayFormat = QStringLiteral("MM/dd/yyyy"));
QRadioButton *NewOption(const QString &name, const QString &caption);
// A plain push button that is never a default button.
QPushButton *NewButton(const QString &name, const QString &caption);
// A drop-down list that takes no typed text.
QComboBox *NewDropDown(const QString &name);

// Fills a shift drop-down list with the entries' names.
void FillShiftList(QComboBox *list, const QList<ShiftEntry> &shifts);
// The chosen entry of a shift list (code and name); empty texts when none is chosen.
ShiftEntry ChosenShift(const QComboBox *list, const QList<ShiftEntry> &shifts);

// The encoder frame of a report dialog: "all encoders" over "specific encoder" followed by the encoder's code
// and name boxes.
void LayOutEncoderFrame(QGroupBox *frame, QRadioButton *all, QRadioButton *specific, ReportEncoderBox &encoder);
// The shift frame of a report dialog: "All Shifts" over "Specific Shift" followed by the shift list.
void LayOutShiftFrame(QGroupBox *frame, QRadioButton *all, QRadioButton *specific, QComboBox *shifts);

// The check of a doctor box (txtDoctorID with its locked name box) on leaving it: an empty box empties the name;
// otherwise the doctor is looked up through the code look-up's doctor listing (clsRevenue::ValidateDoctor) and
// the box shows the doctor's code, the name box "DR. " and the name. False keeps the focus in the box: a doctor
// not found or not picked (no message), or a look-up that failed (shown with ui::ShowFailure).
bool CheckDoctorBox(QLineEdit *doctorID, QLineEdit *doctorName);
