-- parameters: @ORNum varchar(20), @ItemID varchar(20) = ''
-- The posted lines of a receipt that a credit memo may take back: the lines of tbCashTrans under the OR number
-- of a receipt that is not cancelled, with a positive amount, in the order they were posted (the second
-- argument, when given, keeps one item). Thirty columns in this order: RefNum, RevenueID, ChargeSlip, ItemID,
-- the description, quantity, amount, discount and net amount, IDNum, HospNum, DrCr, TransType, ARCode, RoomID,
-- the discount's revenue and description, the report date, the patient type, the summary code, the requesting
-- doctor, the tax withheld, PFTaken, vTax, the account number, the cash ID number, the cash type, LGRP, the
-- user and the status.
SELECT t.RefNum AS RefNum, t.RevenueID AS RevenueID, t.ChargeSlip AS ChargeSlip, t.ItemID AS ItemID,
       t.ExamName AS "Item Description", t.Quantity AS Quantity, t.Amount AS Amount,
       COALESCE(t.DiscountAmount, 0) AS Discount, COALESCE(t.NetAmount, t.Amount) AS "Net Amount",
       t.IDNum AS IDNum, t.Hospnum AS HospNum, COALESCE(r.DRCR, 'C') AS DrCr, 'CASH' AS TransType,
       t.AccountCode AS ARCode, '' AS RoomID, t.DiscountType AS "Disc. Revenue", t.DiscountType AS "Disc. Desc.",
       strftime('%m/%d/%Y', m.TransDate) AS ReportDate,
       CASE WHEN t.InPatient = '1' THEN 'I' ELSE 'O' END AS PxType, t.RevenueID AS SummaryCode,
       t.RequestDocID AS RequestDocID, COALESCE(t.WTax, '') AS TaxWithheld, '' AS PFTaken,
       CASE WHEN t.VatExempt = 1 THEN 'E' ELSE '' END AS vTax, t.AccountCode AS AccountNum, t.IDNum AS CashIDNum,
       m.PaymentType AS "Cash Type", t.SourceID AS LGRP, t.UserID AS UserID, COALESCE(m.Status, '') AS Status
  FROM BILLING.tbCashTrans t
  JOIN BILLING.tbCashORMaster m ON m.RefNum = t.RefNum
  LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = t.RevenueID
 WHERE t.RefNum = @ORNum
   AND COALESCE(m.Status, '') <> 'C'
   AND t.Amount > 0
   AND (@ItemID = '' OR t.ItemID = @ItemID)
 ORDER BY t.TransID;
