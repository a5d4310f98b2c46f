-- parameters: @StartDate datetime, @EndDate datetime, @DoctorID varchar(10), @IDNum varchar(15)
-- The doctors' refund transactions of the period that have no refund-voucher number yet, of one doctor and one
-- patient (an empty doctor or patient means all), in the order of their dates. Amount is the professional fee (the
-- PFFee of a patient without a numeric ID number when pf is 0), WithHoldingTax the tax on it at the doctor's rate
-- and NetAmount the fee less that tax; PatientClass is the case type.
SELECT r.TransDate AS TransDate, r.IDNum AS IDNum,
       CASE WHEN m.HospNum IS NULL THEN '' ELSE COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') END AS PxName,
       f.Fee AS Amount,
       round(f.Fee * COALESCE(r.WithHoldingTax, 0), 2) AS WithHoldingTax,
       f.Fee - round(f.Fee * COALESCE(r.WithHoldingTax, 0), 2) AS NetAmount,
       r.CaseType AS PatientClass,
       CASE WHEN d.DoctorID IS NULL THEN '' ELSE COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') END AS DoctorName,
       r.ItemID AS ItemID
  FROM BILLING.tbCashDoctorRefund r
  JOIN (SELECT TransID,
               CASE WHEN COALESCE(pf, 0) = 0 AND COALESCE(IDNum, '') GLOB '*[^0-9]*' THEN COALESCE(PFFee, 0)
                    ELSE COALESCE(pf, 0) END AS Fee
          FROM BILLING.tbCashDoctorRefund) f ON f.TransID = r.TransID
  LEFT JOIN PATIENT_DATA.tbPatient p ON p.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA.tbOutpatient o ON o.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum)
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = r.ItemID
 WHERE COALESCE(r.VoucherNo, '') = ''
   AND r.TransDate >= @StartDate AND r.TransDate < dateadd('day', 1, @EndDate)
   AND (@DoctorID = '' OR r.ItemID = @DoctorID)
   AND (@IDNum = '' OR r.IDNum = @IDNum)
 ORDER BY r.TransDate, r.TransID;
