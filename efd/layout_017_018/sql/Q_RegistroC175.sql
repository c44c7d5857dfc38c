/* The ERP keeps no data of register C175: the query returns no row. */
SELECT /*PRG# 8819*/ 'C175' reg,
       CAST(NULL AS varchar) ind_veic_oper,
       CAST(NULL AS varchar) cnpj,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) chassi_veic
  FROM dual
 WHERE false
