#pragma once

#include "platform/text/Currency.h"

#include <QString>

class frmReceiptEntry;

// Doctors' and professional-fee lines: the professional-fee dialog (frmPF) lists a patient's fees and every fee
// kept there becomes a manual line "FP" of grdSlips, from CurrentLine on.
namespace linelookups {

// A flag as the grid keeps it: "Y" or "N".
QString YesNo(bool value);

// The doctor's share of a fee line and the tax withheld on the doctor's part. The share is gross x share2 / 100
// at four decimals (half to even), 0 when the cashier said No; with a common code the VAT share gross / 1.12 x
// 0.12 at whole units (half away from zero) is taken off the base too; the tax is the doctor's rate of the base at
// four decimals.
struct DoctorsShare
{
    text::Currency Share;
    text::Currency Tax;
};
DoctorsShare ComputeDoctorsShare(text::Currency gross, double share2, bool withShare, bool hasCommonCode,
                                 double taxRate);

// The line look-up's fee lines ("MD" under a bill): each kept fee becomes a line referenced by its department and
// item code, its tax mark and rate from the dialog; on an in-patient bill of a site with a doctor's share the
// cashier is asked "With Doctor's share?" for each doctor's line. Each line is accepted with Next; the loop stops
// when Next does not move on. True when the dialog was accepted.
bool EnterDoctorsFees(frmReceiptEntry &window, const QString &idNum, const QString &accountNum,
                      const QString &patientName, const QString &query);

// The transaction code's fee lines ("MD" typed as the transaction code): each kept fee becomes a line under the
// reference with its withheld amount; the reference and transaction-code boxes are emptied afterwards.
bool EnterProfessionalFees(frmReceiptEntry &window, const QString &reference, const QString &idNum,
                           const QString &patientName, const QString &query);

// Moves the line entry to the next row of grdSlips (adding rows as needed), clears the line boxes and opens a
// line already there for editing.
void AdvanceToNextLine(frmReceiptEntry &window);

// DoctorHasWTax := the doctor has a withholding-tax rate other than 0 (shared connection).
void DoctorHasWithholdingTax(frmReceiptEntry &window, const QString &doctorCode);

} // namespace linelookups
