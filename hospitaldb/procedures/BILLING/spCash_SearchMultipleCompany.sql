-- parameters: @IDNum varchar(15)
-- The company accounts of a patient's admission (ID) number in tbDelkMultipleCompany: the company's name and
-- its account number as Code. An account without a company row (the patient's own) is named "PERSONAL".
SELECT COALESCE(c.Company, 'PERSONAL') AS Company, m.AccountNum AS Code
  FROM BILLING.tbDelkMultipleCompany m
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.AccountNum = m.AccountNum
 WHERE m.IDNum = @IDNum
 ORDER BY Company, Code;
