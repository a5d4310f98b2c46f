-- parameters: @RefNum varchar(20), @ChargeSlip varchar(20), @Amount money, @Discount money, @NetAmount money
-- Lowers the receipt's line record of a charge slip (tbCashChargeSlips) by a refund's amount, discount and net:
-- the line record the receipt's items of that charge slip were posted under (vwCashTransLine), else the one whose
-- reference is the charge slip.
DECLARE @LineReference varchar(20) =
    COALESCE((SELECT o.LineReference FROM BILLING.vwCashTransLine o
               WHERE o.RefNum = @RefNum AND COALESCE(o.ChargeSlip, '') = @ChargeSlip LIMIT 1), @ChargeSlip);
UPDATE BILLING.tbCashChargeSlips
   SET Amount = COALESCE(Amount, 0) - @Amount, DiscAmount = COALESCE(DiscAmount, 0) - @Discount,
       NetAmount = COALESCE(NetAmount, 0) - @NetAmount
 WHERE RefNum = @RefNum AND Reference = @LineReference AND COALESCE(IsReversal, 0) = 0;
