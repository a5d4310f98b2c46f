-- parameters:
-- The deposit entry's placeholder of the accounting database: it does nothing and returns 0.
RETURN 0;
