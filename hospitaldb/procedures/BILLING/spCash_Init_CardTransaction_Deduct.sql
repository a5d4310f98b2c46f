-- parameters: @RefNum varchar(20)
-- Clears the loyalty-point redemptions ("D" rows) of a receipt, so that the save writes them afresh. The
-- redemptions of a receipt whose points were given back ("R" rows: it was cancelled or adjusted, and its number
-- may be issued again) are history and stay, or the card would get them back a second time.
DELETE FROM BILLING.CardTransaction
 WHERE RefNum = @RefNum AND TransType = 'D'
   AND NOT EXISTS (SELECT 1 FROM BILLING.CardTransaction r WHERE r.RefNum = @RefNum AND r.TransType = 'R');
