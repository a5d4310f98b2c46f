-- parameters: @RefNum varchar(20)
-- A row for a receipt on file that may still have lines adjusted; none for one cancelled ("C") or a temporary
-- receipt that an OR applied or TR Posting posted ("P"), whose money is that OR's.
SELECT RefNum FROM BILLING.tbCashORMaster WHERE RefNum = @RefNum AND COALESCE(Status, '') NOT IN ('C', 'P');
