-- parameters: @ChargeSlip varchar(20)
-- Charge slips: the status of a department's charge slip, one row for a slip of tbBillChargeSlipHeader and none
-- for any other text. Amount is the sum of its items (a revoked, expired or paid slip reports at least 0.01, so
-- that its state counts); Available the amount while it can still be paid, else 0; Revoked, Expired and Paid
-- (an OR number) are 1 when they hold, else 0.
SELECT CASE WHEN COALESCE(h.Revoked, 0) <> 0 OR COALESCE(h.Expired, 0) <> 0 OR COALESCE(h.PaidORNumber, '') <> ''
            THEN MAX(s.Amount, 0.01) ELSE s.Amount END AS Amount,
       CASE WHEN COALESCE(h.Revoked, 0) = 0 AND COALESCE(h.Expired, 0) = 0 AND COALESCE(h.PaidORNumber, '') = ''
            THEN s.Amount ELSE 0 END AS Available,
       CASE WHEN COALESCE(h.Revoked, 0) <> 0 THEN 1 ELSE 0 END AS Revoked,
       CASE WHEN COALESCE(h.Expired, 0) <> 0 THEN 1 ELSE 0 END AS Expired,
       CASE WHEN COALESCE(h.PaidORNumber, '') <> '' THEN 1 ELSE 0 END AS Paid
  FROM BILLING.tbBillChargeSlipHeader h,
       (SELECT COALESCE(SUM(d.Amount), 0) AS Amount FROM BILLING.tbBillChargeSlipDetail d
         WHERE d.ChargeSlip = @ChargeSlip) s
 WHERE h.ChargeSlip = @ChargeSlip;
