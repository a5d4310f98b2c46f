-- STATION: the ward stations' records that the cashier reads.

-- ---- Receipt save: the nurses' discharge notices ---------------------------------------------------------------
-- One row per notice: the admission (IDNum), the day the ward gave notice of the discharge (NoticeDate, kept as
-- text; empty or null while no notice is given), and the day and amount of the payment the cashier took for it.
CREATE TABLE tbNurseDischargeNotice (
    IDNum varchar(20) NOT NULL,
    NoticeDate varchar(30) NULL,
    PaidDate datetime NULL,
    AmountPaid money NULL
);
CREATE INDEX ixNurseDischargeNoticeIDNum ON tbNurseDischargeNotice (IDNum);
-- ---- end of the receipt save block -----------------------------------------------------------------------------
