-- parameters: @IDNum varchar(10), @WithFees bit
-- The stand-in's payments on file of an admission (or out-patient registration), which its bill look-ups take off
-- the daily bill (the workstation itself does not call it): the gross amounts of the lines of receipts neither
-- cancelled nor posted as temporary receipts (a posted one counts as its OR) that pay the admission, a company
-- payment's lines whose reference is the admission and the lines of the patient's own receipts other than cash
-- transactions (a bill, a deposit, a partial payment); professional fees (lines of transaction code FP) only with
-- @WithFees. 0 when there is none.
SELECT ifnull(SUM(l.Amount), 0)
  FROM BILLING.tbCashChargeSlips l
  JOIN BILLING.tbCashORMaster m ON m.RefNum = l.RefNum
 WHERE ifnull(m.Status, '') NOT IN ('C', 'P') AND (@WithFees = 1 OR ifnull(l.TransCode, '') <> 'FP')
   AND ((m.PaymentType = 'V' AND l.Reference = @IDNum) OR (m.PaymentType NOT IN ('V', 'C') AND m.IDNum = @IDNum));
