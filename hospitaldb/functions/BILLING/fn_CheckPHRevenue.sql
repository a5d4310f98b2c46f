-- parameters: @RefNum varchar(20)
-- 1 when the receipt is a pharmacy receipt: one of its posted items or line records (not a reversal) is of
-- revenue code PH; else 0.
SELECT CASE WHEN EXISTS (SELECT 1 FROM BILLING.tbCashTrans
                          WHERE RefNum = @RefNum AND RevenueID = 'PH' AND COALESCE(IsReversal, 0) = 0)
              OR EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips
                          WHERE RefNum = @RefNum AND TransCode = 'PH' AND COALESCE(IsReversal, 0) = 0)
            THEN 1 ELSE 0 END;
