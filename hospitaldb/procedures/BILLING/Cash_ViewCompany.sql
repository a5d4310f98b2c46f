-- parameters: @Company varchar(100)
-- The companies of the company viewer: for an empty name the first 500 by name,
-- otherwise those whose name contains the text, by name.
SELECT AccountNum, Company, Class
  FROM BUILD_FILE.tbCoCompany
 WHERE TRIM(COALESCE(@Company, '')) = ''
    OR Company LIKE '%' || TRIM(@Company) || '%'
 ORDER BY Company, AccountNum
 LIMIT CASE WHEN TRIM(COALESCE(@Company, '')) = '' THEN 500 ELSE -1 END;
