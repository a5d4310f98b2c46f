-- parameters: @StartNo varchar(20), @EndNo varchar(20), @ReleaseDate datetime
-- Marks the refund vouchers of the range released on the date. A number given as digits alone stands for "RF"
-- and those digits in eight places.
DECLARE @First varchar(20) = CASE WHEN @StartNo GLOB '[0-9]*' THEN 'RF' || substr('00000000' || @StartNo, -8) ELSE @StartNo END;
DECLARE @Last varchar(20) = CASE WHEN @EndNo GLOB '[0-9]*' THEN 'RF' || substr('00000000' || @EndNo, -8) ELSE @EndNo END;
UPDATE BILLING.tbCashDoctorRefund
   SET ReleaseDate = @ReleaseDate
 WHERE COALESCE(VoucherNo, '') <> '' AND VoucherNo >= @First AND VoucherNo <= @Last;
