-- The nine fields after REG of a register the ERP keeps no data of (C321, E240, E313, E531, 1800,
-- 1923, 1926): the query returns no row, so only their number counts; the query's comment names
-- them as the guide does.
       CAST(NULL AS varchar) campo_02,
       CAST(NULL AS varchar) campo_03,
       CAST(NULL AS varchar) campo_04,
       CAST(NULL AS varchar) campo_05,
       CAST(NULL AS varchar) campo_06,
       CAST(NULL AS varchar) campo_07,
       CAST(NULL AS varchar) campo_08,
       CAST(NULL AS varchar) campo_09,
       CAST(NULL AS varchar) campo_10
  FROM dual
 WHERE false
