-- parameters: @IDNum varchar(15), @RefNum varchar(20), @RevenueID varchar(10), @ItemID varchar(20)
-- The exam request of a receipt's line: its RequestStatus ("W" or "Y" once the department has worked on it);
-- no row when the line has no request.
SELECT COALESCE(RequestStatus, '') AS RequestStatus
  FROM BILLING.tbOPDExamRequest
 WHERE IDNum = @IDNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID;
