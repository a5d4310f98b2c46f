-- parameters: @ChargeSlip varchar(20)
-- Charge slips: the items of a department's charge slip, one row each in LineNum order, with the slip's header
-- on every row (Name, the slip's Description, IDNum); an item's AccountCode and DepartmentID fall back to the
-- header's. Communication is 1 for an item marked "1", "Y" or "True", else 0. No row for a slip not on file or
-- without items.
SELECT h.Name AS Name, h.Description AS Description, h.IDNum AS IDNum,
       COALESCE(NULLIF(d.AccountCode, ''), h.AccountCode) AS AccountCode,
       COALESCE(NULLIF(d.DepartmentID, ''), h.DepartmentID) AS DepartmentID,
       d.RevenueID AS RevenueID, d.ItemID AS ItemID, d.Quantity AS Quantity, d.Amount AS Amount, d.DRCR AS DRCR,
       d.LGRP AS LGRP, d.RWith AS RWith, d.RequestDocID AS RequestDocID, d.LocationID AS LocationID,
       CASE WHEN d.Communication IN ('1', 'Y', 'True') THEN 1 ELSE 0 END AS Communication,
       d.Hospnum AS Hospnum, d.QFSProc AS QFSProc, d.WithLoyaltyPoints AS WithLoyaltyPoints,
       d.WithLoyaltyPointsDr AS WithLoyaltyPointsDr
  FROM BILLING.tbBillChargeSlipHeader h
  JOIN BILLING.tbBillChargeSlipDetail d ON d.ChargeSlip = h.ChargeSlip
 WHERE h.ChargeSlip = @ChargeSlip
 ORDER BY d.LineNum;
