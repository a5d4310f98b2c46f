-- parameters: @PRNumber varchar(20), @UserID varchar(10), @ORNumber varchar(20)
-- Marks a temporary receipt applied to an OR: its master row's Status becomes "P" (posted) and AppliedOR names the
-- OR, so that its money stays on the day it was taken and the OR's day counts only what the OR took beyond it.
-- The charges it had paid are released (its cash-assessment items and charge slips payable again), as cancelling
-- it would release them: its money now pays the OR, and no charge stays paid by it. A temporary receipt that is
-- not on file, or not open (cancelled "C" or already posted "P"), is refused with an error, raised as a failed
-- conversion whose text says why.
SELECT norvane_convert('int', 'Temporary receipt ' || @PRNumber || ' is not open; it cannot be applied to ' ||
                              @ORNumber || '.')
 WHERE NOT EXISTS (SELECT 1 FROM BILLING.tbCashORMaster
                    WHERE RefNum = @PRNumber AND COALESCE(Status, '') NOT IN ('C', 'P'));
UPDATE BILLING.tbCashORMaster SET Status = 'P' WHERE RefNum = @PRNumber;
UPDATE BILLING.tbCashORMaster SET AppliedOR = @ORNumber WHERE RefNum = @PRNumber;
UPDATE BILLING.tbCashAssessment SET ORNumber = NULL WHERE ORNumber = @PRNumber;
UPDATE BILLING.tbBillChargeSlipHeader SET PaidORNumber = NULL, PaidDate = NULL WHERE PaidORNumber = @PRNumber;
