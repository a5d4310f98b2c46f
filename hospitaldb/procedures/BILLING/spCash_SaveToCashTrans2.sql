-- parameters: @RevenueID varchar(10), @RefNum varchar(20), @TransDate datetime, @Amount money, @Quantity float
-- , @UserID varchar(10), @ItemID varchar(20), @LocationID varchar(10), @RequestDocID varchar(10)
-- , @AssessID varchar(20), @AccountCode varchar(20), @DiscountType varchar(10), @NetAmount money
-- , @IDNum varchar(15), @WTax varchar(20), @InPatient varchar(1), @DebitCard bit, @VatExempt bit = 0
-- Stores one posted line of a receipt (tbCashTrans), dated by the collection date. The discount is the amount
-- less the net amount; an assessed item's line carries its assessment's reference as ChargeSlip and its payor
-- as PaymentFrom, and the item's name (examination listing or stock master) as ExamName.
INSERT INTO BILLING.tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID,
       ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum,
       WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES ((SELECT ifnull(max(TransID), 0) + 1 FROM BILLING.tbCashTrans), @RefNum, @RevenueID, @TransDate,
       (SELECT PatientName FROM BILLING.tbCashAssessment WHERE AssessID = @AssessID AND @AssessID <> '' LIMIT 1),
       @Amount, @Quantity, @UserID, @ItemID, @LocationID, @RequestDocID, @AssessID, @AccountCode, @DiscountType,
       @Amount - @NetAmount, @NetAmount, @IDNum, @WTax, @InPatient, @DebitCard, @VatExempt,
       (SELECT RefNum FROM BILLING.tbCashAssessment WHERE AssessID = @AssessID AND @AssessID <> '' LIMIT 1),
       COALESCE((SELECT Description FROM BILLING.tbBillExamListing WHERE RevenueID = @RevenueID AND ItemID = @ItemID),
                (SELECT Description FROM INVENTORY.tbInvmaster WHERE ItemID = @ItemID)));
