-- parameters: @ChargeSlip varchar(20), @RefNum varchar(20)
-- Marks a department's charge slip paid under the receipt; a slip not on file is left alone.
UPDATE BILLING.tbBillChargeSlipHeader SET PaidORNumber = @RefNum, PaidDate = getdate() WHERE ChargeSlip = @ChargeSlip;
