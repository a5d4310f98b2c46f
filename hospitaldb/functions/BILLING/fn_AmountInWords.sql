-- parameters: @Amount money
-- An amount as the receipt printer words it for the print buffer: peso words in proper case ("One Hundred
-- Fifteen Pesos And Seventy-five Centavos"), rounded to whole centavos (half a centavo up), groups of three
-- digits up to trillions, "One Peso" and "One Centavo" in the singular; zero gives the empty text, a negative
-- amount its words after "Minus".
WITH RECURSIVE
    amount(negative, pesos, centavos) AS (
        SELECT @Amount < 0,
               ((CAST(round(abs(@Amount) * 10000) AS INTEGER) + 50) / 100) / 100,
               ((CAST(round(abs(@Amount) * 10000) AS INTEGER) + 50) / 100) % 100),
    digits(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM digits WHERE n < 999),
    -- The words of 0 to 999: the hundreds, then a teen word, or the tens word with a hyphen before the units
    -- word (lower case after it) or a blank after it, or the units word alone.
    words(n, text) AS (
        SELECT n,
               CASE WHEN n / 100 > 0
                    THEN rtrim(substr('One  Two  ThreeFour Five Six  SevenEightNine ', (n / 100) * 5 - 4, 5))
                         || ' Hundred ' ELSE '' END
               || CASE WHEN (n % 100) / 10 = 1
                       THEN rtrim(substr('Ten      Eleven   Twelve   Thirteen Fourteen Fifteen  Sixteen  '
                                         || 'SeventeenEighteen Nineteen ', (n % 10) * 9 + 1, 9)) || ' '
                       WHEN (n % 100) / 10 >= 2
                       THEN rtrim(substr('Twenty Thirty Forty  Fifty  Sixty  SeventyEighty Ninety ',
                                         ((n % 100) / 10 - 2) * 7 + 1, 7))
                            || CASE WHEN n % 10 = 0 THEN ' '
                                    ELSE '-' || lower(rtrim(substr('One  Two  ThreeFour Five Six  SevenEightNine ',
                                                                   (n % 10) * 5 - 4, 5))) || ' ' END
                       WHEN n % 10 > 0
                       THEN rtrim(substr('One  Two  ThreeFour Five Six  SevenEightNine ', (n % 10) * 5 - 4, 5)) || ' '
                       ELSE '' END
          FROM digits),
    -- The pesos group by group from the trillions down; a group of zeros leaves no word, not even its name.
    groups(k, divisor, text) AS (
        SELECT 1, 1000000000000, ''
        UNION ALL
        SELECT k + 1, divisor / 1000,
               text || CASE WHEN (pesos / divisor) % 1000 = 0 THEN ''
                            ELSE (SELECT w.text FROM words w WHERE w.n = (pesos / divisor) % 1000)
                                 || rtrim(substr('Trillion Billion  Million  Thousand ', k * 9 - 8, 9))
                                 || CASE WHEN k < 5 THEN ' ' ELSE '' END END
          FROM groups, amount
         WHERE k <= 5)
SELECT CASE WHEN negative = 1 AND trim(spoken) <> '' THEN 'Minus ' ELSE '' END || trim(spoken)
  FROM (SELECT negative,
               CASE WHEN pesos = 0 THEN ''
                    WHEN pesos = 1 THEN 'One Peso '
                    ELSE (SELECT text FROM groups WHERE k = 6) || 'Pesos ' END
               || CASE WHEN centavos = 0 THEN ''
                       ELSE CASE WHEN pesos > 0 THEN 'And ' ELSE '' END
                            || CASE WHEN centavos = 1 THEN 'One Centavo '
                                    ELSE (SELECT w.text FROM words w WHERE w.n = centavos) || 'Centavos ' END END
               AS spoken
          FROM amount);
