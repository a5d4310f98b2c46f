-- parameters: @IDNum varchar(10), @WithFees bit
-- The stand-in's payments on file of an admission (or out-patient registration), which its bill look-ups take off
-- the daily bill (the workstation itself does not call it): the gross amounts of the lines of receipts neither
-- cancelled nor posted as temporary receipts (a posted one counts as its OR) that pay the admission, a company
-- payment's lines whose reference is the admission and the lines of the patient's own receipts other than cash
-- transactions (a bill, a deposit, a partial payment); professional fees (lines of transaction code FP) only with
-- @WithFees. 0 when there is none.
-- The two kinds of receipt are read apart, each by its own key: a company payment's lines by their reference, the
-- patient's own receipts by the ID number. A receipt is of one kind only, so no line is counted twice.
SELECT ifnull(SUM(p.Amount), 0)
  FROM (SELECT l.Amount
          FROM BILLING.tbCashChargeSlips l
          JOIN BILLING.tbCashORMaster m ON m.RefNum = l.RefNum
         WHERE l.Reference = @IDNum AND m.PaymentType = 'V' AND ifnull(m.Status, '') NOT IN ('C', 'P')
           AND (@WithFees = 1 OR ifnull(l.TransCode, '') <> 'FP')
        UNION ALL
        SELECT l.Amount
          FROM BILLING.tbCashORMaster m
          JOIN BILLING.tbCashChargeSlips l ON l.RefNum = m.RefNum
         WHERE m.IDNum = @IDNum AND m.PaymentType NOT IN ('V', 'C') AND ifnull(m.Status, '') NOT IN ('C', 'P')
           AND (@WithFees = 1 OR ifnull(l.TransCode, '') <> 'FP')) p;
