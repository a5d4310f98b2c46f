-- parameters: @StartNo varchar(20), @EndNo varchar(20), @VoucherDate datetime
-- Gives the refund vouchers of the range the date as their voucher date. A number given as digits alone stands
-- for "RF" and those digits in eight places.
DECLARE @First varchar(20) = CASE WHEN @StartNo GLOB '[0-9]*' THEN 'RF' || substr('00000000' || @StartNo, -8) ELSE @StartNo END;
DECLARE @Last varchar(20) = CASE WHEN @EndNo GLOB '[0-9]*' THEN 'RF' || substr('00000000' || @EndNo, -8) ELSE @EndNo END;
UPDATE BILLING.tbCashDoctorRefund
   SET VoucherDate = @VoucherDate
 WHERE COALESCE(VoucherNo, '') <> '' AND VoucherNo >= @First AND VoucherNo <= @Last;
