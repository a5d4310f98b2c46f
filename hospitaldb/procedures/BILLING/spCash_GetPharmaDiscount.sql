-- parameters: @IDNum varchar(15)
-- The pharmacy discount recorded for the visit (Amount); no row when none.
SELECT Amount FROM BILLING.tbCashCardDiscount WHERE IDNum = @IDNum;
