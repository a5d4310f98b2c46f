-- parameters: @StartNo varchar(20), @EndNo varchar(20)
-- Takes the refund-voucher numbers of the range off their transactions (with their voucher, process and release
-- dates), so that they are listed again for numbering; a voucher that a bank batch holds (tbRefundVoucher) keeps
-- its number, since the bank pays it. A number given as digits alone stands for "RF" and those digits in eight
-- places.
DECLARE @First varchar(20) = CASE WHEN @StartNo GLOB '[0-9]*' THEN 'RF' || substr('00000000' || @StartNo, -8) ELSE @StartNo END;
DECLARE @Last varchar(20) = CASE WHEN @EndNo GLOB '[0-9]*' THEN 'RF' || substr('00000000' || @EndNo, -8) ELSE @EndNo END;
UPDATE BILLING.tbCashDoctorRefund
   SET VoucherNo = NULL, VoucherDate = NULL, ProcessDate = NULL, ReleaseDate = NULL
 WHERE COALESCE(VoucherNo, '') <> '' AND VoucherNo >= @First AND VoucherNo <= @Last
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbRefundVoucher v WHERE v.VoucherNum = tbCashDoctorRefund.VoucherNo);
