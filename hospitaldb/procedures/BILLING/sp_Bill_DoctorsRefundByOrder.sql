-- parameters: @StartDate datetime, @EndDate datetime, @DoctorID varchar(10), @Reserved varchar(10), @Kind varchar(1)
-- The numbered refund vouchers whose voucher date lies in the period, of one doctor (empty: all), with what the
-- voucher's amounts are worked out from, the release date (voucherdater, null until released) and the doctor's
-- names and bank account. Kind "V" orders them by voucher number, "D" by doctor (each doctor's vouchers
-- together) and then by number. The fourth value is not used.
SELECT r.ReleaseDate AS voucherdater, r.CaseType AS CaseType,
       CASE WHEN m.HospNum IS NULL THEN '' ELSE COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') END AS PxName,
       r.VoucherDate AS VoucherDate, r.VoucherNo AS VoucherNo,
       CASE WHEN d.DoctorID IS NULL THEN '' ELSE COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') END AS DoctorName,
       r.ItemID AS ItemID, r.IDNum AS IDNum, r.pf AS pf, r.pfdiscount AS pfdiscount, r.PFFee AS PFFee,
       r.PHICPF AS PHICPF, r.vat AS vat, r.WithHoldingTax AS WithHoldingTax, r.capitalstock AS capitalstock,
       d.LastName AS LastName, d.FirstName AS FirstName, d.BankAccount AS BankAccount
  FROM BILLING.tbCashDoctorRefund r
  LEFT JOIN PATIENT_DATA.tbPatient p ON p.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA.tbOutpatient o ON o.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum)
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = r.ItemID
 WHERE COALESCE(r.VoucherNo, '') <> ''
   AND r.VoucherDate >= @StartDate AND r.VoucherDate < dateadd('day', 1, @EndDate)
   AND (@DoctorID = '' OR r.ItemID = @DoctorID)
 ORDER BY CASE WHEN @Kind = 'D' THEN COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') ELSE '' END,
          CASE WHEN @Kind = 'D' THEN r.ItemID ELSE '' END, r.VoucherNo, r.TransID;
