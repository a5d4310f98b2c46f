-- parameters: @VoucherNo varchar(20), @FromDate datetime, @ToDate datetime, @IDNum varchar(15), @DoctorID varchar(10), @ProcessDate datetime
-- Records a refund-voucher number against the unnumbered refund transactions of the doctor and patient dated
-- from the first to the second date: the number, and the process date as their process and voucher date.
UPDATE BILLING.tbCashDoctorRefund
   SET VoucherNo = @VoucherNo, VoucherDate = @ProcessDate, ProcessDate = @ProcessDate
 WHERE COALESCE(VoucherNo, '') = ''
   AND TransDate >= @FromDate AND TransDate < dateadd('day', 1, @ToDate)
   AND IDNum = @IDNum AND ItemID = @DoctorID;
