-- parameters: @RefNum varchar(20)
-- Releases the cash-assessment items a receipt paid (their ORNumber), so that spCash_AssessStatus finds the assessment
-- payable again; an item that an open temporary receipt holds (vwCashOpenTRAssessItems: freed by the OR that applied it
-- while this receipt paid it) is that temporary receipt's again, as it would be had nobody paid it meanwhile.
UPDATE BILLING.tbCashAssessment
   SET ORNumber = (SELECT min(h.RefNum) FROM BILLING.vwCashOpenTRAssessItems h
                    WHERE h.Reference = tbCashAssessment.RefNum AND h.AssessID = tbCashAssessment.AssessID
                      AND h.RefNum <> @RefNum)
 WHERE ORNumber = @RefNum;
