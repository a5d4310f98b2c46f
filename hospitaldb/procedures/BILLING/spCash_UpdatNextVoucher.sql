-- parameters: @NextVoucherNo varchar(20)
-- Stores the text as the last refund-voucher number issued.
UPDATE BILLING.tbCashNextVoucher SET NextVoucherNo = @NextVoucherNo;
INSERT INTO BILLING.tbCashNextVoucher (NextVoucherNo)
SELECT @NextVoucherNo WHERE NOT EXISTS (SELECT 1 FROM BILLING.tbCashNextVoucher);
