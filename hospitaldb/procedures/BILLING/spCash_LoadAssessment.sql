-- parameters: @RefNum varchar(20)
-- Cash assessments: the items of the assessment with that reference, one row each in the order they were
-- assessed, whatever its state (the cashier checks the state first with spCash_AssessStatus). Every row carries
-- the assessment's header (Name, account, department, credit flag, original slip, package, checker, assessing
-- user, card, discount name and type) and the item's own data; DRCR, LGRP and RWith come from the revenue
-- master. No row for a reference not on file.
SELECT a.PatientName AS Name, a.AccountCode AS AccountCode, a.HospNum AS Hospnum, a.IDNum AS IDNum,
       a.DepartmentID AS DepartmentID, a.CreditTrans AS CreditTrans, a.OriginalSlip AS OriginalSlip,
       a.PackageCode AS PackageCode, a.CheckerID AS CheckerID, a.AssessUserID AS AssessUserID, a.CardNum AS CardNum,
       a.CardTypeID AS CardTypeID, a.ItemID AS ItemID, a.DiscountName AS DiscountName, a.DiscountType AS DiscountType,
       a.RevenueID AS RevenueID, a.Description AS Description, a.Quantity AS Quantity, a.Amount AS Amount,
       r.DRCR AS DRCR, r.LGRP AS LGRP, r.RWith AS RWith, a.AssessID AS AssessID, a.RequestDocID AS RequestDocID,
       a.LocationID AS LocationID, a.Communication AS Communication, a.QFSProc AS QFSProc,
       a.CardDiscount AS CardDiscount, a.CashPrice AS CashPrice, a.WithLoyaltyPoints AS WithLoyaltyPoints,
       a.WithLoyaltyPointsDr AS WithLoyaltyPointsDr, a.VatExemptMeds AS VatExemptMeds, a.VatExempt AS VatExempt,
       a.VatDeduction AS VatDeduction, a.ManuGross AS ManuGross, a.ManuDiscount AS ManuDiscount,
       a.Discount AS Discount, a.DiscountRate AS DiscountRate, a.PackageAmount AS PackageAmount
  FROM BILLING.tbCashAssessment a
  LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = a.RevenueID
 WHERE a.RefNum = @RefNum
 ORDER BY a.rowid;
