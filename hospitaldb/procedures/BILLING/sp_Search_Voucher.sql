-- parameters: @Kind varchar(1), @Text varchar(20)
-- The numbered doctors' refund vouchers (the refund transactions that carry a voucher number), one row per
-- voucher: the doctor's name ("LAST, FIRST"), the patient's ID number and hospital number (AccountNum), the
-- refund (the gross refund: the fee less the PHIC share and, but for a private case, the hospital's 20 per cent)
-- and the withholding tax on it net of VAT, each the sum of its transactions' amounts as vwCashDoctorRefundAmounts
-- works them out (the refund window's working) to two places, the rates as fractions and the voucher date
-- (IssuedDate). Kind '1': the voucher
-- whose number is the text. Kind '0': the list of the search dialog, the vouchers whose number begins with the
-- text (number first). Kind '2': one row whose RecCount is the number of rows kind '0' lists.
-- Each kind reads the vouchers by the number's index: the number itself, or the range of numbers that begin with
-- the pattern's text up to its first wildcard (which holds every number the LIKE can match).
DECLARE @Pattern varchar(21) = @Text || '%';
DECLARE @Literal varchar(21) = substr(@Pattern, 1, min(instr(@Pattern, '%'),
                                                         CASE WHEN instr(@Pattern, '_') > 0 THEN instr(@Pattern, '_')
                                                              ELSE 1000 END) - 1);
SELECT VoucherNum, DoctorName, IDNum, RefundAmount, AccountNum, WTaxAmount, WTaxRate, VatRate, DoctorID, IssuedDate, RecCount
  FROM (SELECT v.VoucherNo AS VoucherNum, v.DoctorName AS DoctorName, v.IDNum AS IDNum,
               ROUND(SUM(v.Gross), 2) AS RefundAmount, v.AccountNum AS AccountNum,
               ROUND(SUM(v.WTax), 2) AS WTaxAmount,
               MAX(v.WTaxRate) AS WTaxRate, MAX(v.Vat) AS VatRate, v.DoctorID AS DoctorID,
               MIN(v.VoucherDate) AS IssuedDate, NULL AS RecCount, 1 AS Part
          FROM (SELECT r.VoucherNo, r.IDNum, r.ItemID AS DoctorID, r.VoucherDate,
                       COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') AS DoctorName,
                       COALESCE(p.HospNum, o.HospNum, '') AS AccountNum,
                       COALESCE(r.vat, 0) AS Vat, COALESCE(r.WithHoldingTax, 0) AS WTaxRate,
                       a.GrossRefund AS Gross, a.WtaxAmount AS WTax
                  FROM BILLING.tbCashDoctorRefund r
                  JOIN BILLING.vwCashDoctorRefundAmounts a ON a.TransID = r.TransID
                  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = r.ItemID
                  LEFT JOIN PATIENT_DATA.tbPatient p ON p.IDNum = r.IDNum
                  LEFT JOIN PATIENT_DATA.tbOutpatient o ON o.IDNum = r.IDNum
                 WHERE COALESCE(r.VoucherNo, '') <> ''
                   AND ((@Kind = '1' AND r.VoucherNo = @Text)
                        OR (@Kind = '0' AND r.VoucherNo >= @Literal AND r.VoucherNo < @Literal || char(65533)
                            AND r.VoucherNo LIKE @Pattern))) v
         GROUP BY v.VoucherNo
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, COUNT(DISTINCT r.VoucherNo), 2
          FROM BILLING.tbCashDoctorRefund r
         WHERE @Kind = '2' AND COALESCE(r.VoucherNo, '') <> ''
           AND r.VoucherNo >= @Literal AND r.VoucherNo < @Literal || char(65533) AND r.VoucherNo LIKE @Pattern)
 WHERE Part = 1 OR @Kind = '2'
 ORDER BY VoucherNum;
