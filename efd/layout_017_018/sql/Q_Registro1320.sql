/* The ERP keeps no data of register 1320: the query returns no row. */
SELECT /*PRG# 8819*/ '1320' reg,
       CAST(NULL AS varchar) num_bico,
       CAST(NULL AS varchar) nr_interv,
       CAST(NULL AS varchar) mot_interv,
       CAST(NULL AS varchar) nom_interv,
       CAST(NULL AS varchar) cnpj_interv,
       CAST(NULL AS varchar) cpf_interv,
       CAST(NULL AS varchar) val_fecha,
       CAST(NULL AS varchar) val_abert,
       CAST(NULL AS varchar) vol_aferi,
       CAST(NULL AS varchar) vol_vendas
  FROM dual
 WHERE false
