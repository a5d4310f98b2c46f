-- parameters: @UserID varchar(10), @Verify bit, @Reports bit, @BuildFile bit, @Discharge bit, @Consolidate bit, @PartitionAccount bit, @UpdateAccount bit, @SOA bit, @UpdateBill bit, @AdjustBill bit, @ClearanceSlip bit, @ClearanceOverride bit, @HPBS bit, @RevokeHBPS bit, @PaymentRequest bit, @ComputeDiscount bit, @ORCancellation bit, @Refund bit, @ComputerizedOR bit, @ManualOR bit, @TemporaryOR bit, @MasterFile bit, @PatientLedger bit, @Allocation bit, @Blocklist bit, @ManualAR bit, @CIFile bit, @RecomputeBill bit, @FormType varchar(1), @Flag29 bit, @Flag30 bit, @CreditMemo bit, @DoctorRefund bit, @UpdateReceipt bit, @AdjustReceipt bit, @SupervisorRights bit
-- Stores the user's rights row of the module (inserted, or replaced when there is one). Flags 29 and 30 are
-- taken and stored nowhere.
DELETE FROM BILLING.tbFinancialUserSettings WHERE UserID = @UserID AND FormType = @FormType;
INSERT INTO BILLING.tbFinancialUserSettings (UserID, FormType, Verify, Reports, BuildFile, Discharge, Consolidate,
    PartitionAccount, UpdateAccount, SOA, UpdateBill, AdjustBill, ClearanceSlip, ClearanceOverride, HPBS, RevokeHBPS,
    PaymentRequest, ComputeDiscount, ORCancellation, Refund, ComputerizedOR, ManualOR, TemporaryOR, MasterFile,
    PatientLedger, Allocation, Blocklist, ManualAR, CIFile, RecomputeBill, CreditMemo, DoctorRefund, UpdateReceipt,
    AdjustReceipt, SupervisorRights)
VALUES (@UserID, @FormType, @Verify, @Reports, @BuildFile, @Discharge, @Consolidate,
    @PartitionAccount, @UpdateAccount, @SOA, @UpdateBill, @AdjustBill, @ClearanceSlip, @ClearanceOverride, @HPBS, @RevokeHBPS,
    @PaymentRequest, @ComputeDiscount, @ORCancellation, @Refund, @ComputerizedOR, @ManualOR, @TemporaryOR, @MasterFile,
    @PatientLedger, @Allocation, @Blocklist, @ManualAR, @CIFile, @RecomputeBill, @CreditMemo, @DoctorRefund, @UpdateReceipt,
    @AdjustReceipt, @SupervisorRights);
