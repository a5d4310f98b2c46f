-- parameters: @PrincipalOR varchar(10), @UserID varchar(10) OUTPUT, @CashAmount money OUTPUT
-- , @CheckAmount money OUTPUT, @BatchSeries1 varchar(50) OUTPUT, @BatchSeries2 varchar(50) OUTPUT
-- , @BatchAmount1 money OUTPUT, @BatchAmount2 money OUTPUT, @Amount money OUTPUT
-- , @BatchCount1 int OUTPUT, @BatchCount2 int OUTPUT
-- The summary of a principal OR's collection: its cashier, the cash, cheque and total amounts of its
-- receipts that are not cancelled, and per batch ("1", an empty batch counting as "1", or "2") the first and
-- last receipt number ("first - last"), the batch's amount and its number of receipts.
SET @UserID = (SELECT UserID FROM BILLING.tbCashPrincipalOR WHERE PrincipalOR = @PrincipalOR);
SET @CashAmount = (SELECT COALESCE(SUM(CashAmount), 0) FROM BILLING.tbCashORMaster
                    WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C');
SET @CheckAmount = (SELECT COALESCE(SUM(CheckAmount), 0) FROM BILLING.tbCashORMaster
                     WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C');
SET @Amount = (SELECT COALESCE(SUM(Amount), 0) FROM BILLING.tbCashORMaster
                WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C');
SET @BatchSeries1 = (SELECT CASE WHEN COUNT(*) = 0 THEN '' ELSE MIN(RefNum) || ' - ' || MAX(RefNum) END
                       FROM BILLING.tbCashORMaster
                      WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C'
                        AND COALESCE(NULLIF(TRIM(Batch), ''), '1') = '1');
SET @BatchAmount1 = (SELECT COALESCE(SUM(Amount), 0) FROM BILLING.tbCashORMaster
                      WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C'
                        AND COALESCE(NULLIF(TRIM(Batch), ''), '1') = '1');
SET @BatchCount1 = (SELECT COUNT(*) FROM BILLING.tbCashORMaster
                     WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C'
                       AND COALESCE(NULLIF(TRIM(Batch), ''), '1') = '1');
SET @BatchSeries2 = (SELECT CASE WHEN COUNT(*) = 0 THEN '' ELSE MIN(RefNum) || ' - ' || MAX(RefNum) END
                       FROM BILLING.tbCashORMaster
                      WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C' AND TRIM(Batch) = '2');
SET @BatchAmount2 = (SELECT COALESCE(SUM(Amount), 0) FROM BILLING.tbCashORMaster
                      WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C' AND TRIM(Batch) = '2');
SET @BatchCount2 = (SELECT COUNT(*) FROM BILLING.tbCashORMaster
                     WHERE PrincipalOR = @PrincipalOR AND COALESCE(Status, '') <> 'C' AND TRIM(Batch) = '2');
