-- parameters: @RefNum varchar(20), @ChargeSlip varchar(20), @Amount money, @Discount money, @NetAmount money
-- Lowers the receipt's line record of a charge slip (tbCashChargeSlips) by a refund's amount, discount and net.
UPDATE BILLING.tbCashChargeSlips
   SET Amount = COALESCE(Amount, 0) - @Amount, DiscAmount = COALESCE(DiscAmount, 0) - @Discount,
       NetAmount = COALESCE(NetAmount, 0) - @NetAmount
 WHERE RefNum = @RefNum AND Reference = @ChargeSlip AND COALESCE(IsReversal, 0) = 0;
