#include "fixtures/Books.h"
#include "fixtures/HospitalTest.h"
#include "platform/db/Transaction.h"

#include <QStringList>

#include <vector>

// The check of the hospital's books, held to states written row by row: a clean hospital where every kind of value
// moved once, and beside it the states that the roads have been seen to leave, each of which breaks one rule.
namespace {

// A hospital whose books balance: a walk-in's cash assessment paid and one of its items given back by a line
// adjustment, the points it earned on a patient's loyalty card; a temporary receipt applied to an OR that took more;
// an in-patient's deposits, part of them carried by his debit card, his excess paid back by the over-deposit refund;
// a doctor's points redeemed on a receipt.
const QStringList CleanBooks{
    // OR000001A: CBC 250 + FBS 150 in cash; FBS given back by a line adjustment. The card earned 40 points.
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, CheckAmount, CardAmount, PaymentType, IDNum, "
    "CutOffDate) VALUES ('OR000001A', 400, 400, 0, 0, 'C', 'CASH', '01/05/2026')",
    "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, AssessID, "
    "ChargeSlip) VALUES (1, 'OR000001A', 'LB', 'CBC', 250, 250, 1, '1', 'AS0000101')",
    "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, AssessID, "
    "ChargeSlip) VALUES (2, 'OR000001A', 'LB', 'FBS', 150, 150, 1, '2', 'AS0000101')",
    "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, AssessID, "
    "ChargeSlip, IsReversal, ReversedID, TransDate) VALUES (3, 'OR000001A', 'LB', 'FBS', -150, -150, -1, '2', "
    "'AS0000101', 1, 2, '01/05/2026')",
    "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('C', 'H0001', 1500, "
    "'OLD')",
    "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('C', 'H0001', 40, "
    "'OR000001A')",
    // PR0000001A (300.00) applied to OR000002A (500.00), which took 200.00 more.
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, AppliedOR, "
    "CutOffDate) VALUES ('PR0000001A', 300, 300, 'C', 'CASH', 'P', 'OR000002A', '01/04/2026')",
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
    "('OR000002A', 500, 500, 'C', 'CASH', '01/05/2026')",
    // In-patient 3601: a bill of 10,000.00; deposits of 22,000.00 and 5,000.00 (this one onto his debit card, which
    // spent 400.00 of it since); the over-deposit refund paid him his excess, 12,000.00.
    "INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, Amount) VALUES ('CH1', '3601', 'RB', 10000)",
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
    "('OR000003A', 22000, 22000, 'I', '3601', '01/05/2026')",
    "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount) VALUES ('OR000003A', "
    "'DEPOSIT', 'DE', 22000, 22000)",
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
    "('OR000004A', 5000, 5000, 'I', '3601', '01/05/2026')",
    "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount) VALUES ('OR000004A', "
    "'DEPOSIT', 'DE', 5000, 5000)",
    "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3601', "
    "'OR000004A', 5000)",
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
    "('OR000005A', 400, 400, 'C', 'CASH', '01/05/2026')",
    "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('PY', 'DC3601', "
    "'OR000005A', -400)",
    // Out-patient 3602's deposit of 1,000.00 onto his debit card, cancelled: the cancellation turned the card's row
    // back under the receipt's number.
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, CutOffDate) VALUES "
    "('OR000018A', 1000, 1000, 'D', '3602', 'C', '01/05/2026')",
    "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
    "'OR000018A', 1000)",
    "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
    "'OR000018A', -1000)",
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
    "('OR000006A', -12000, -12000, 'I', '3601', '01/05/2026')",
    "INSERT INTO BILLING..tbCashPaymentDiscount (PaymentID, RefNum, IDNum, TransCode, RowType, Amount) VALUES (1, "
    "'OR000006A', '3601', 'DO', 'C', -12000)",
    // A doctor's 500 points, 200 of them redeemed on OR000007A.
    "INSERT INTO BILLING..DoctorsLoyaltyTrans (DoctorID, HospitalPoints, RefNum) VALUES ('D001', 500, '')",
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
    "('OR000007A', 100, 100, 'C', 'CASH', '01/05/2026')",
    "INSERT INTO BILLING..DoctorsLoyaltyTrans (DoctorID, HospitalPoints, RefNum, Reference) VALUES ('D001', -200, "
    "'OR000007A', 'DL')",
    // OR000008A: three doctors' fees, each paid by the bank's batch 2024011; D001's fee adjusted since, and deducted
    // by batch 2024012.
    "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
    "('OR000008A', 1800, 1800, 'C', 'CASH', '01/05/2026')",
    "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, AssessID, "
    "ChargeSlip) VALUES (30, 'OR000008A', 'MD', 'D002', 300, 300, 1, '30', 'AS0000130')",
    "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, AssessID, "
    "ChargeSlip) VALUES (31, 'OR000008A', 'MD', 'D002', 500, 500, 1, '31', 'AS0000130')",
    "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, AssessID, "
    "ChargeSlip) VALUES (32, 'OR000008A', 'MD', 'D001', 1000, 1000, 1, '32', 'AS0000130')",
    "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, AssessID, "
    "ChargeSlip, IsReversal, ReversedID, TransDate) VALUES (33, 'OR000008A', 'MD', 'D001', -1000, -1000, -1, '32', "
    "'AS0000130', 1, 32, '01/05/2026')",
    "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
    "NetAmount) VALUES ('2024011', 30, '', 'D002', 'OR000008A', 300, 0, 300)",
    "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
    "NetAmount) VALUES ('2024011', 31, '', 'D002', 'OR000008A', 500, 0, 500)",
    "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
    "NetAmount) VALUES ('2024011', 32, '', 'D001', 'OR000008A', 1000, 100, 900)",
    "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
    "NetAmount) VALUES ('2024012', 32, 'RV33', 'D001', 'OR000008A', -1000, -100, -900)",
    // A row of the bank table loaded before the fee lines were kept names none.
    "INSERT INTO BILLING..tbDoctorsReportUB (Batch, DoctorID, RefNum, Amount, WithheldTax, NetAmount) VALUES "
    "('2023121', 'D003', 'OR000001A', 5000, 0, 5000)",
};

struct DoctoredBooks
{
    const char *name;
    QStringList rows;   // written over the clean books
    QStringList broken; // the rules it breaks
};

// Each state as a road left it before the roads were mended.
const std::vector<DoctoredBooks> Doctored{
    // A receipt paid 100.00 in money and 300 points: its two items adjusted gave back 400.00.
    {"points given back as money",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000010A', 100, 100, 'C', 'CASH', '01/05/2026')",
      "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount) VALUES ('OR000010A', "
      "'VR', 'VR', -300, -300)",
      "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('D', 'H0001', -300, "
      "'OR000010A')",
      "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity) VALUES (10, "
      "'OR000010A', 'LB', 'CBC', 250, 250, 1)",
      "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity) VALUES (11, "
      "'OR000010A', 'LB', 'FBS', 150, 150, 1)",
      "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, IsReversal, "
      "ReversedID, TransDate) VALUES (12, 'OR000010A', 'LB', 'CBC', -250, -250, -1, 1, 10, '01/05/2026')",
      "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, IsReversal, "
      "ReversedID, TransDate) VALUES (13, 'OR000010A', 'LB', 'FBS', -150, -150, -1, 1, 11, '01/05/2026')"},
     {"ReceiptMoney", "ReceiptPoints"}},
    // The same receipt's redemption line adjusted alone: the day took in 300.00 and the points stayed spent.
    {"redemption line given back alone as money",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000010A', 100, 100, 'C', 'CASH', '01/05/2026')",
      "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount) VALUES ('OR000010A', "
      "'VR', 'VR', -300, -300)",
      "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount, IsReversal, TransDate) "
      "VALUES ('OR000010A', 'VR', 'VR', 300, 300, 1, '01/05/2026')",
      "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('D', 'H0001', -300, "
      "'OR000010A')"},
     {"ReceiptMoney"}},
    // A receipt paid 400.00 with card H0001, both items given back by credit memo: the 400 points it earned stay.
    {"points earned kept after every line went back",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000011A', 400, 400, 'C', 'CASH', '01/05/2026')",
      "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('C', 'H0001', 400, "
      "'OR000011A')",
      "INSERT INTO BILLING..tbCashCreditMemo (LineID, CMNumber, ORNumber, RevenueID, ItemID, Amount, Quantity) VALUES "
      "(1, 'CM1', 'OR000011A', 'LB', 'CBC', 250, 1)",
      "INSERT INTO BILLING..tbCashCreditMemo (LineID, CMNumber, ORNumber, RevenueID, ItemID, Amount, Quantity) VALUES "
      "(2, 'CM1', 'OR000011A', 'LB', 'FBS', 150, 1)"},
     {"ReceiptPoints"}},
    // The patient's deposit on a temporary receipt, refunded as excess, then applied to a walk-in's OR.
    {"deposit refunded and then applied to another receipt",
     {"UPDATE BILLING..tbCashORMaster SET Status = 'P', AppliedOR = 'OR000012A' WHERE RefNum = 'OR000004A'",
      "DELETE FROM BILLING..tbCashDebitDeposit",
      "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000012A', 5000, 5000, 'C', 'CASH', '01/05/2026')",
      "UPDATE BILLING..tbCashPaymentDiscount SET Amount = -17000",
      "UPDATE BILLING..tbCashORMaster SET Amount = -17000, CashAmount = -17000 WHERE RefNum = 'OR000006A'"},
     {"PatientDeposits"}},
    // The deposit on his debit card counted in his excess, which the refund paid out: the card still holds it.
    {"deposit carried by the debit card refunded as excess",
     {"UPDATE BILLING..tbCashPaymentDiscount SET Amount = -17000",
      "UPDATE BILLING..tbCashORMaster SET Amount = -17000, CashAmount = -17000 WHERE RefNum = 'OR000006A'"},
     {"PatientDeposits"}},
    // The deposit cancelled after the card spent 400.00 of it: the card's reversal takes it below zero.
    {"debit card below zero",
     {"DELETE FROM BILLING..tbCashPaymentDiscount", "DELETE FROM BILLING..tbCashORMaster WHERE RefNum = 'OR000006A'",
      "UPDATE BILLING..tbCashORMaster SET Status = 'C' WHERE RefNum = 'OR000004A'",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3601', "
      "'OR000004A', -5000)"},
     {"DebitCard"}},
    // A freed TR holds again the assessment items it paid, and another OR paid them meanwhile.
    {"one assessment item held by two receipts",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000012A', 250, 250, 'C', 'CASH', '01/05/2026')",
      "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, AssessID) "
      "VALUES (20, 'OR000012A', 'LB', 'CBC', 250, 250, 1, '1')"},
     {"ChargeHeldOnce"}},
    {"one charge slip held by two receipts",
     {"INSERT INTO BILLING..tbBillChargeSlipHeader (ChargeSlip, IDNum) VALUES ('CS0000601', '3601')",
      "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount) VALUES ('OR000001A', "
      "'CS0000601', 'LB', 620, 620)",
      "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount) VALUES ('OR000002A', "
      "'CS0000601', 'LB', 620, 620)"},
     {"ChargeHeldOnce"}},
    // A TR applied to the last receipt of a split payment, which took less than the TR holds.
    {"TR applied to a receipt that took less",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000013A', 2000, 2000, 'V', 'C003', '01/05/2026')",
      "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, AppliedOR, "
      "CutOffDate) VALUES ('PR0000003A', 3000, 3000, 'C', 'CASH', 'P', 'OR000013A', '01/04/2026')"},
     {"ReceiptMoney"}},
    // A TR posted as an OR while it also pays another.
    {"TR that pays two receipts",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, PRNumber, "
      "CutOffDate) VALUES ('OR000014A', 300, 300, 'C', 'CASH', 'PR0000001A', '01/05/2026')"},
     {"TemporaryReceiptOnce"}},
    // A receipt cancelled after a memo credited its lines.
    {"credit memo of a cancelled receipt",
     {"UPDATE BILLING..tbCashORMaster SET Status = 'C' WHERE RefNum = 'OR000002A'",
      "UPDATE BILLING..tbCashORMaster SET Status = NULL, AppliedOR = NULL WHERE RefNum = 'PR0000001A'",
      "INSERT INTO BILLING..tbCashCreditMemo (LineID, CMNumber, ORNumber, Amount, Quantity) VALUES (3, 'CM2', "
      "'OR000002A', 500, 1)"},
     {"ReceiptMoney"}},
    // A doctor's redemption given back twice.
    {"points given back beyond what was redeemed",
     {"INSERT INTO BILLING..DoctorsLoyaltyTrans (DoctorID, HospitalPoints, RefNum, Reference) VALUES ('D001', 400, "
      "'OR000007A', 'RETURNED')"},
     {"ReceiptPoints"}},
    // "&Adjust" left the card's rows under the number it freed; the number, issued again for a deposit of 3,000.00,
    // inherits them.
    {"receipt number issued again with the card rows of the adjusted receipt",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, CutOffDate) "
      "VALUES ('OR000015A-A1', 5000, 5000, 'D', '3602', 'C', '01/05/2026')",
      "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000015A', 3000, 3000, 'D', '3602', '01/05/2026')",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000015A', 5000)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000015A', -5000)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000015A', 3000)"},
     {"ReceiptDebitCard"}},
    // The same number then cancelled, after another deposit of 2,000.00: the cancellation turned back the first row
    // under the number, 5,000.00, and the card lost 2,000.00 of what stands.
    {"receipt issued again and cancelled turns back the adjusted receipt's deposit",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, CutOffDate) "
      "VALUES ('OR000015A-A1', 5000, 5000, 'D', '3602', 'C', '01/05/2026')",
      "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, CutOffDate) "
      "VALUES ('OR000015A', 3000, 3000, 'D', '3602', 'C', '01/05/2026')",
      "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000016A', 2000, 2000, 'D', '3602', '01/05/2026')",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000015A', 5000)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000015A', -5000)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000015A', 3000)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000016A', 2000)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000015A', -5000)"},
     {"ReceiptDebitCard"}},
    // A card payment of 450.00 adjusted, its number issued again for a payment of 400.00 and cancelled: the card ends
    // 50.00 above what was ever deposited.
    {"card payment issued again and cancelled gives back the adjusted payment",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, CutOffDate) "
      "VALUES ('OR000017A-A1', 450, 450, 'C', 'CASH', 'C', '01/05/2026')",
      "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, CutOffDate) "
      "VALUES ('OR000017A', 400, 400, 'C', 'CASH', 'C', '01/05/2026')",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('PY', 'DC3601', "
      "'OR000017A', -450)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('LB', 'DC3601', "
      "'OR000017A', 450)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('PY', 'DC3601', "
      "'OR000017A', -400)",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('LB', 'DC3601', "
      "'OR000017A', 450)"},
     {"ReceiptDebitCard"}},
    // A deposit of 300.00 that put 3,000.00 on the card.
    {"card moved beyond the receipt's money",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000019A', 300, 300, 'D', '3602', '01/05/2026')",
      "INSERT INTO BILLING..tbCashDebitDeposit (RevenueID, CardNum, RefNum, Amount) VALUES ('DE', 'DC3602', "
      "'OR000019A', 3000)"},
     {"ReceiptDebitCard"}},
    // A walk-in's refund of D002's 500.00 fee deducted from his 300.00 line: the refunded line stays paid.
    {"fee line refunded and still paid",
     {"UPDATE BILLING..tbCashTrans SET Refunded = 1 WHERE TransID = 31",
      "UPDATE BILLING..tbCashORMaster SET Amount = 1300 WHERE RefNum = 'OR000008A'",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024012', 30, 'RC34', 'D002', 'OR000008A', -300, 0, -300)"},
     {"FeeLinePaid"}},
    // A registered patient's refund of the 500.00 fee deducted from both fees of the slip.
    {"fee refund deducted from every fee of the slip",
     {"UPDATE BILLING..tbCashTrans SET Refunded = 1 WHERE TransID = 31",
      "UPDATE BILLING..tbCashORMaster SET Amount = 1300 WHERE RefNum = 'OR000008A'",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024012', 30, 'RP7', 'D002', 'OR000008A', -300, 0, -300)",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024012', 31, 'RP7', 'D002', 'OR000008A', -500, 0, -500)"},
     {"FeeLinePaid"}},
    // A credit memo of 300.00 on the first fee, deducted from both: the 500.00 fee, never credited, is paid 200.00.
    {"fee memo deducted from every fee of the slip",
     {"INSERT INTO BILLING..tbCashCreditMemo (LineID, CMNumber, ORNumber, RevenueID, ItemID, ChargeSlip, Amount, "
      "Quantity) VALUES (5, 'CM5', 'OR000008A', 'MD', 'D002', 'AS0000130', 300, 1)",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024012', 30, 'CM5', 'D002', 'OR000008A', -300, 0, -300)",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024012', 31, 'CM5', 'D002', 'OR000008A', -300, 0, -300)"},
     {"FeeLinePaid"}},
    // A deduction beyond what the line was paid.
    {"fee line deducted below nothing",
     {"INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024012', 30, 'CM5', 'D002', 'OR000008A', -500, 0, -500)"},
     {"FeeLinePaid"}},
    // A TR's fee line paid, then the TR applied to another receipt: the bank still pays it.
    {"fee line of a TR applied to another receipt still paid",
     {"INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status, AppliedOR, "
      "CutOffDate) VALUES ('PR0000004A', 800, 800, 'C', 'CASH', 'P', 'OR000009A', '01/04/2026')",
      "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity) VALUES (50, "
      "'PR0000004A', 'MD', 'D002', 800, 800, 1)",
      "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, CutOffDate) VALUES "
      "('OR000009A', 1000, 1000, 'C', 'CASH', '01/05/2026')",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024011', 50, '', 'D002', 'PR0000004A', 800, 0, 800)"},
     {"FeeLinePaid"}},
    // A company's payment of D002's fee, its cash row and its receivable ("FP", no department's slip), paid by the
    // bank.
    {"company's fee rows paid as slip fees",
     {"INSERT INTO BILLING..tbCashPaymentDiscount (PaymentID, RefNum, IDNum, TransCode, RowType, ItemID, Amount, "
      "AccountType, PaymentCode) VALUES (61, 'OR000008A', 'CASH', 'FP', 'P', 'D002', 100, NULL, 'V')",
      "INSERT INTO BILLING..tbCashPaymentDiscount (PaymentID, RefNum, IDNum, TransCode, RowType, ItemID, Amount, "
      "AccountType, PaymentCode) VALUES (62, 'OR000008A', '2001', 'FP', 'P', 'D002', 100, 'AR', 'V')",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, PaymentID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024011', 61, '', 'D002', 'OR000008A', 100, 0, 100)",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, PaymentID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024011', 62, '', 'D002', 'OR000008A', 100, 0, 100)"},
     {"FeeLinePaid"}},
    // A slip's fee paid twice over: its line record stands, the bank pays it 400.00 for 200.00.
    {"slip fee paid twice",
     {"INSERT INTO BILLING..tbCashPaymentDiscount (PaymentID, RefNum, IDNum, TransCode, RowType, ItemID, Amount, "
      "Reference) VALUES (63, 'OR000008A', 'CASH', 'FP', 'P', 'D002', 200, 'CS0000601')",
      "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount, FromCharge) VALUES "
      "('OR000008A', 'CS0000601', 'LB', 200, 200, 'Y')",
      "INSERT INTO BILLING..tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, LGRP, Amount) VALUES "
      "('CS0000601', 3, 'MD', 'D002', 'F', 300)",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, PaymentID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024011', 63, '', 'D002', 'OR000008A', 200, 0, 200)",
      "INSERT INTO BILLING..tbDoctorsReportUB (Batch, PaymentID, GivenBackBy, DoctorID, RefNum, Amount, WithheldTax, "
      "NetAmount) VALUES ('2024012', 63, 'FR', 'D002', 'OR000008A', 200, 0, 200)"},
     {"FeeLinePaid"}},
    // A fee line's receipt cancelled, and no batch deducted it.
    {"fee line of a cancelled receipt still paid",
     {"UPDATE BILLING..tbCashORMaster SET Status = 'C' WHERE RefNum = 'OR000008A'"},
     {"FeeLinePaid"}},
    // A writer that keeps a card's balance itself, beside its rows.
    {"kept loyalty balance apart from the card's rows",
     {"UPDATE BILLING..tbLoyaltyCardBalance SET Points = Points + 100 WHERE Book = 'VR' AND CardNo = 'H0001'"},
     {"LoyaltyBalance"}},
    {"kept doctor's loyalty balance apart from his rows",
     {"DELETE FROM BILLING..tbLoyaltyCardBalance WHERE Book = 'DL' AND CardNo = 'D001'"},
     {"LoyaltyBalance"}},
    {"loyalty card below zero",
     {"INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('D', 'H0001', -2000, "
      "'OR000007A')"},
     {"LoyaltyCard"}},
};

using books::Described;

class BooksTest : public HospitalTest
{
protected:
    void Write(const QStringList &rows)
    {
        for (const QString &row : rows)
            Exec(row);
    }
};

TEST_F(BooksTest, CleanBooksPassAndEachDoctoredStateBreaksItsRule)
{
    Write(CleanBooks);
    EXPECT_EQ(Described(books::Check(*Db())), QStringList());
    for (const DoctoredBooks &state : Doctored) {
        SCOPED_TRACE(state.name);
        QList<books::Violation> broken;
        {
            // Written and read in a transaction left uncommitted: the next state starts from the clean books again.
            const db::Transaction doctored(*Db());
            Write(state.rows);
            broken = books::Check(*Db());
        }
        QStringList rules;
        for (const books::Violation &violation : broken)
            rules << QString::fromLatin1(books::RuleName(violation.Broken));
        rules.removeDuplicates();
        EXPECT_EQ(rules, state.broken) << qPrintable(Described(broken).join(QLatin1Char('\n')));
    }
}

// A fee line given back after the upload that paid it is the next upload's to deduct: until an upload that could see
// the give-back has run, the line may be paid beyond what stands of it; after it, not.
TEST_F(BooksTest, FeeGivenBackSinceTheLastUploadWaitsForTheNext)
{
    Write(CleanBooks);
    const auto upload = [&](int id, const char *at, int lastTransID, int lastLineID) {
        Exec(QStringLiteral("INSERT INTO BILLING..tbDoctorsReportUBUpload (UploadID, Batch, Encoder, UploadDate, "
                            "LastTransID, LastLineID, LastPaymentID) VALUES (%1, '20240%1', '', '%2', %3, %4, 1)")
                 .arg(id)
                 .arg(QString::fromLatin1(at))
                 .arg(lastTransID)
                 .arg(lastLineID));
    };
    upload(1, "01/05/2026 10:00:00", 33, 0);
    struct GiveBack
    {
        const char *road;
        QStringList rows;
        int lastTransID, lastLineID;
        QString broken;
    };
    const std::vector<GiveBack> roads{
        {"credit memo",
         {"INSERT INTO BILLING..tbCashCreditMemo (LineID, CMNumber, ORNumber, RevenueID, ItemID, ChargeSlip, Amount, "
          "Quantity) VALUES (6, 'CM6', 'OR000008A', 'MD', 'D002', 'AS0000130', 300, 1)"},
         33,
         6,
         "FeeLinePaid: fee line 30 of OR000008A (D002): its batches pay 300.00 and 0.00 of it stands"},
        {"receipt cancelled",
         {"UPDATE BILLING..tbCashORMaster SET Status = 'C', CancelDate = '01/05/2026 11:00:00' WHERE RefNum = "
          "'OR000008A'"},
         33,
         0,
         "FeeLinePaid: fee line 30 of OR000008A (D002): its batches pay 300.00 and 0.00 of it stands (its receipt "
         "cancelled)\nFeeLinePaid: fee line 31 of OR000008A (D002): its batches pay 500.00 and 0.00 of it stands (its "
         "receipt cancelled)"},
        // A charge slip's professional fee: its payment row paid by the batch, its receipt cancelled since.
        {"charge slip's professional fee, its receipt cancelled",
         {"INSERT INTO BILLING..tbCashPaymentDiscount (PaymentID, RefNum, IDNum, TransCode, RowType, ItemID, Amount, "
          "Reference) VALUES (60, 'OR000008A', 'CASH', 'FP', 'P', 'D002', 200, 'CS0000601')",
          "INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, NetAmount, FromCharge) VALUES "
          "('OR000008A', 'CS0000601', 'LB', 200, 200, 'Y')",
          "INSERT INTO BILLING..tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, LGRP, Amount) VALUES "
          "('CS0000601', 3, 'MD', 'D002', 'F', 300)",
          "INSERT INTO BILLING..tbDoctorsReportUB (Batch, PaymentID, GivenBackBy, DoctorID, RefNum, Amount, "
          "WithheldTax, NetAmount) VALUES ('2024011', 60, '', 'D002', 'OR000008A', 200, 0, 200)",
          "UPDATE BILLING..tbCashORMaster SET Status = 'C', CancelDate = '01/05/2026 11:00:00' WHERE RefNum = "
          "'OR000008A'"},
         33,
         0,
         "FeeLinePaid: slip fee payment row 60 of OR000008A (D002): its batches pay 200.00 and 0.00 of it stands (no "
         "live receipt holds the slip)\nFeeLinePaid: fee line 30 of OR000008A (D002): its batches pay 300.00 and 0.00 "
         "of it "
         "stands (its receipt cancelled)\nFeeLinePaid: fee line 31 of OR000008A (D002): its batches pay 500.00 and "
         "0.00 of it stands (its receipt cancelled)"},
        {"temporary receipt applied",
         {"INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, Amount, CashAmount, PaymentType, IDNum, Status, "
          "AppliedOR, CutOffDate) VALUES ('PR0000004A', '01/04/2026 09:00:00', 800, 800, 'C', 'CASH', 'P', "
          "'OR000009A', '01/04/2026')",
          "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity) VALUES "
          "(50, 'PR0000004A', 'MD', 'D002', 800, 800, 1)",
          "INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, Amount, CashAmount, PaymentType, IDNum, CutOffDate) "
          "VALUES ('OR000009A', '01/05/2026 11:00:00', 1000, 1000, 'C', 'CASH', '01/05/2026')",
          "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, "
          "WithheldTax, NetAmount) VALUES ('2024011', 50, '', 'D002', 'PR0000004A', 800, 0, 800)"},
         50,
         0,
         "FeeLinePaid: fee line 50 of PR0000004A (D002): its batches pay 800.00 and 0.00 of it stands (its temporary "
         "receipt applied to OR000009A)"},
    };
    for (const GiveBack &road : roads) {
        SCOPED_TRACE(road.road);
        const db::Transaction rolledBack(*Db());
        Write(road.rows);
        EXPECT_EQ(Described(books::Check(*Db())), QStringList()) << "before the next upload";
        upload(2, "01/05/2026 12:00:00", road.lastTransID, road.lastLineID);
        EXPECT_EQ(Described(books::Check(*Db())).join(QLatin1Char('\n')), road.broken) << "after it";
    }
}

// A temporary receipt whose fee an upload paid and deducted when it was applied, freed since (the OR that applied it
// cancelled): the fee stands again and the next upload pays it back; until an upload that could see the freeing has
// run, the line may be deducted beyond what went back of it, after it, not. Where another receipt paid the charge
// meanwhile, the fee stands at nothing on the temporary receipt, and its deduction is what went back of it.
TEST_F(BooksTest, FeeComeBackSinceTheLastUploadWaitsForTheNext)
{
    Write(CleanBooks);
    Write({"INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, Amount, CashAmount, PaymentType, IDNum, "
           "CutOffDate) VALUES ('PR0000005A', '01/04/2026 09:00:00', 300, 300, 'C', 'CASH', '01/04/2026')",
           "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, "
           "AssessID) VALUES (60, 'PR0000005A', 'MD', 'D002', 300, 300, 1, '60')",
           "INSERT INTO BILLING..tbCashAssessment (RefNum, AssessID, RevenueID, ItemID, Quantity, Amount, ORNumber) "
           "VALUES ('AS0000160', '60', 'MD', 'D002', 1, 300, 'PR0000005A')",
           "INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, Amount, CashAmount, PaymentType, IDNum, Status, "
           "CancelDate, CutOffDate) VALUES ('OR000009A', '01/05/2026 09:00:00', 300, 300, 'C', 'CASH', 'C', "
           "'01/05/2026 11:00:00', '01/05/2026')",
           "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, Amount, "
           "WithheldTax, NetAmount) VALUES ('2024011', 60, '', 'D002', 'PR0000005A', 300, 0, 300)",
           "INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, HeldBy, DoctorID, RefNum, Amount, "
           "WithheldTax, NetAmount) VALUES ('2024012', 60, 'AP', 'OR000009A', 'D002', 'PR0000005A', -300, 0, -300)",
           "INSERT INTO BILLING..tbDoctorsReportUBUpload (UploadID, Batch, Encoder, UploadDate, LastTransID, "
           "LastLineID, LastPaymentID) VALUES (1, '2024012', '', '01/05/2026 10:00:00', 60, 0, 1)"});
    EXPECT_EQ(Described(books::Check(*Db())), QStringList()) << "freed after the last upload";
    Exec(QStringLiteral("INSERT INTO BILLING..tbDoctorsReportUBUpload (UploadID, Batch, Encoder, UploadDate, "
                        "LastTransID, LastLineID, LastPaymentID) VALUES (2, '2024013', '', '01/05/2026 12:00:00', 60, "
                        "0, 1)"));
    EXPECT_EQ(Described(books::Check(*Db())),
              QStringList{"FeeLinePaid: fee line 60 of PR0000005A (D002): its batches deduct 300.00 and 0.00 of its "
                          "300.00 went back"})
        << "an upload since, which paid nothing back";
    // The charge paid by another OR before the freeing: it stays that OR's.
    Write({"INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, Amount, CashAmount, PaymentType, IDNum, "
           "CutOffDate) VALUES ('OR000010A', '01/05/2026 10:30:00', 300, 300, 'C', 'CASH', '01/05/2026')",
           "INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, NetAmount, Quantity, "
           "AssessID) VALUES (61, 'OR000010A', 'MD', 'D002', 300, 300, 1, '60')",
           "UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR000010A' WHERE AssessID = '60'"});
    EXPECT_EQ(Described(books::Check(*Db())), QStringList()) << "its charge held by another OR";
    Exec(QStringLiteral("INSERT INTO BILLING..tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, RefNum, "
                        "Amount, WithheldTax, NetAmount) VALUES ('2024013', 60, 'FR', 'D002', 'PR0000005A', 300, 0, "
                        "300)"));
    EXPECT_EQ(Described(books::Check(*Db())),
              QStringList{"FeeLinePaid: fee line 60 of PR0000005A (D002): its batches pay 300.00 and 0.00 of it "
                          "stands (its charge held by OR000010A)"})
        << "paid back while another OR holds its charge";
    WaiveBooksRule(books::Rule::FeeLinePaid, "the rows are the test's");
}

// A cancelled receipt gives its points back whole; a receipt given back whole whose card spent the points it earned
// elsewhere meanwhile keeps what the card could not give.
TEST_F(BooksTest, PointsOfReceiptsGivenBackWhole)
{
    Write(CleanBooks);
    Write({"UPDATE BILLING..tbCashORMaster SET Status = 'C' WHERE RefNum = 'OR000001A'",
           "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('R', 'H0001', -40, "
           "'OR000001A')",
           "INSERT INTO BILLING..tbCashORMaster (RefNum, Amount, CashAmount, PaymentType, IDNum, Status) VALUES "
           "('OR000020A', 400, 400, 'C', 'CASH', 'C')",
           "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('C', 'H0009', 400, "
           "'OR000020A')",
           "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('D', 'H0009', -300, "
           "'OR000021A')",
           "INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('R', 'H0009', -100, "
           "'OR000020A')"});
    EXPECT_EQ(Described(books::Check(*Db())), QStringList());
    Exec(QStringLiteral("DELETE FROM BILLING..CardTransaction WHERE TransType = 'R' AND CardNumber = 'H0001'"));
    EXPECT_EQ(Described(books::Check(*Db())),
              QStringList{"ReceiptPoints: OR000001A was given back whole and still moves 40.00 points on loyalty card "
                          "H0001 (earned 40.00, redeemed 0.00, given back 0.00)"});
    // This test's rows are its own, checked above.
    WaiveBooksRule(books::Rule::ReceiptPoints, "the rows are the test's");
}

} // namespace
