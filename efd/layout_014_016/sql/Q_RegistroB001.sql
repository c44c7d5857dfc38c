/* These writers keep no municipal service documents: block B is always without data. */
SELECT /*PRG# 8819*/ 'B001' reg, 1 ind_dad FROM dual
