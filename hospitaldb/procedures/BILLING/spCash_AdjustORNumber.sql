-- parameters: @RefNum varchar(20)
-- Releases the number of an adjusted receipt: every row kept under it moves to the number followed by "-A" and the
-- count of its adjustments ("OR0000123-A1", then "-A2"), so that the number is free to be issued again and the
-- receipt issued under it starts clean: it moves, cancels and gives back its own rows only (its line records, items,
-- payments, card and loyalty movements, cancellation row, ...). A row of another record that names the receipt
-- (the temporary receipt it applied, a receipt referring to it) names the moved receipt from then on.
-- This file is the one list of the hospital's columns that hold a receipt's number: each is either moved by a
-- statement below (SET <column> = @Aside) or named on a "-- left:" line with the reason it stays. A table or column
-- added to the hospital that holds receipt numbers joins the list here.
-- left: BILLING.tbCashAssessment.RefNum: the assessment's own number, not a receipt's.
-- left: BILLING.tbCashORMaster.PrincipalOR: names a collection (tbCashPrincipalOR), which keeps its name whatever becomes of a receipt of that number.
-- left: BILLING.tbCashChargeSlips.PrincipalOR: names a collection, as on the receipt's master row.
-- left: BILLING.tbCashPrincipalOR.PrincipalOR: the collection's own name.
-- left: BILLING.tbCashORMaster.PRNumber: names the temporary receipt an OR was posted from; a posted temporary receipt gives no money back, so it is never adjusted.
-- left: BILLING.tbCashReceiptTerminal.ORNumber: a terminal's counter of the next number, not a receipt's row.
-- left: BILLING.tbCashReceiptTerminal.PRNumber: a terminal's counter of the next number, not a receipt's row.
-- left: BILLING.tbCashrefNumSequence.RefNum: the hospital-wide counter of the next number, not a receipt's row.
-- left: BILLING.tbCashDumpOR.RefNum: the print buffer of a user, emptied by the next print.
-- left: BILLING.tbCashReceiptPrint.RefNum: what a window sent to the printer, kept as sent; no road reads it by receipt.
-- left: BILLING.tbDelkCharges.RefNum: the petty cash number of a petty cash charge, not a receipt's.
-- left: BILLING.tbCashORMasterSearch.RefNum: the receipt search's index, kept by tbCashORMaster's triggers: it follows the master row.
-- The earlier adjustments are counted by the LIKE; the range of numbers that begin with the pattern's text up to
-- its first wildcard holds every number the LIKE can match, and lets the key's index find them.
-- Each row is found by the index of its column, or by the row it belongs to where it has none (a card payment's
-- second number, a doctors' report row by its fee line).
DECLARE @Pattern varchar(40) = @RefNum || '-A%';
DECLARE @Literal varchar(40) = substr(@Pattern, 1, min(instr(@Pattern, '%'),
                                                         CASE WHEN instr(@Pattern, '_') > 0 THEN instr(@Pattern, '_')
                                                              ELSE 1000 END) - 1);
DECLARE @Aside varchar(20) = (SELECT @RefNum || '-A' || (count(*) + 1) FROM BILLING.tbCashORMaster
                               WHERE RefNum >= @Literal AND RefNum < @Literal || char(65533)
                                 AND RefNum LIKE @Pattern);
-- The receipt's lines, items and payments.
UPDATE BILLING.tbCashChargeSlips SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashTrans SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashPaymentDiscount SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashOPDTransSlip SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashDiscountDetails SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashCommunication SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashSeniorCitizenID SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashLumpSum SET Refnum = @Aside WHERE Refnum = @RefNum;
UPDATE BILLING.tbOPDExamRequest SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE INVENTORY.tbInvStockCard SET REFNUM = @Aside WHERE REFNUM = @RefNum;
-- Its cards: the card payment, the debit card's movements, the pharmacy card's rows and the loyalty points (what it
-- earned and redeemed on a patient's card or in the doctors' programme, and the rows that gave them back).
UPDATE BILLING.tbCashCardMaster SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashCardMaster SET ORNumber = @Aside WHERE RefNum = @Aside AND ORNumber = @RefNum;
UPDATE BILLING.tbCashDebitDeposit SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbPharmaCardStockcard SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.CardTransaction SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.DoctorsLoyaltyTrans SET RefNum = @Aside WHERE RefNum = @RefNum;
-- The charges it paid and what was given back or reported of it (an adjusted receipt's charges are released before,
-- so these rows are normally gone).
UPDATE BILLING.tbCashAssessment SET ORNumber = @Aside WHERE ORNumber = @RefNum;
UPDATE BILLING.tbBillChargeSlipHeader SET PaidORNumber = @Aside WHERE PaidORNumber = @RefNum;
UPDATE BILLING.tbCashAdvanceDeposit SET ORNumber = @Aside WHERE ORNumber = @RefNum;
UPDATE BILLING.tbBillDailyBill SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbBillOPDailyOut SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbBillOPDailyOut SET ORNumber = @Aside WHERE ORNumber = @RefNum;
UPDATE BILLING.tbCashCreditAdvise SET ORNumber = @Aside WHERE ORNumber = @RefNum;
UPDATE BILLING.tbCashCreditAdviseDetail SET ORNumber = @Aside WHERE ORNumber = @RefNum;
UPDATE BILLING.tbCashCreditMemo SET ORNumber = @Aside WHERE ORNumber = @RefNum;
UPDATE BILLING.tbDoctorsReportUB SET RefNum = @Aside
 WHERE TransID IN (SELECT t.TransID FROM BILLING.tbCashTrans t WHERE t.RefNum = @Aside) AND RefNum = @RefNum;
UPDATE BILLING.tbDoctorsReportUB SET RefNum = @Aside
 WHERE PaymentID IN (SELECT p.PaymentID FROM BILLING.tbCashPaymentDiscount p WHERE p.RefNum = @Aside)
   AND RefNum = @RefNum;
UPDATE BILLING.tbDoctorsReportUB SET HeldBy = @Aside WHERE HeldBy = @RefNum;
-- Its history and the receipts that name it.
UPDATE BILLING.tbCashUpdateORLogs SET Refnum = @Aside WHERE Refnum = @RefNum;
UPDATE BILLING.tbCashCancelledOR SET Refnum = @Aside WHERE Refnum = @RefNum;
UPDATE BILLING.tbCashORMaster SET AppliedOR = @Aside WHERE AppliedOR = @RefNum;
UPDATE BILLING.tbCashORMaster SET PORefNum = @Aside WHERE PORefNum = @RefNum;
UPDATE BILLING.tbCashORMaster SET RefNum = @Aside WHERE RefNum = @RefNum;
