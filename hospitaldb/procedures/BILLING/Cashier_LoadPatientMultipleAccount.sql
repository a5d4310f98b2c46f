-- parameters: @IDNum varchar(15)
-- A patient's company accounts, by account number: the company's name for a
-- company account, "INDIVIDUAL" for the patient's own (the account
-- "INDIVIDUAL" or the patient's hospital number).
SELECT m.AccountNum AS AccountNum,
       CASE WHEN c.AccountNum IS NOT NULL THEN c.Company ELSE 'INDIVIDUAL' END AS Company
  FROM BILLING.tbDelkMultipleCompany m
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.AccountNum = m.AccountNum
 WHERE m.IDNum = @IDNum
 ORDER BY CASE WHEN c.AccountNum IS NULL THEN 0 ELSE 1 END, m.AccountNum;
