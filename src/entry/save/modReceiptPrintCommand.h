#pragma once

#include <QString>

class WorkstationState;
struct ReceiptToSave;

// The receipt-print command of the manual-OR and temporary-receipt windows. Nothing in the windows runs it.
//
// "spCash_ReceiptPrint " with, in order: the workstation's current user's employee code, the receipt number of the
// number box, the caller's two texts, "ACCOUNT RE: ADMISSION #" and the ID number, the total of the receipt's lines,
// its hospital part and its professional-fee part ("FP" lines), the descriptions of the first ten lines and then their
// amounts (empty and 0.00 where the receipt has fewer), the drawee bank and the cheque number (each empty when it reads
// "N/A") and the current user's name. Amounts are the lines' net amounts, formatted "0.00"; a line whose gross is 0 is
// not a line of the receipt. Every text is quoted.
QString BuildReceiptPrintCommand(const ReceiptToSave &receipt, const WorkstationState &workstation,
                                 const QString &firstText, const QString &secondText);

// Runs that command on the workstation's shared connection; the connection's first error is raised as db::DbError.
void ExecuteReceiptPrint(const ReceiptToSave &receipt, const WorkstationState &workstation, const QString &firstText,
                         const QString &secondText);
