/* The ERP keeps no data of register C165: the query returns no row. */
SELECT /*PRG# 8819*/ 'C165' reg,
       CAST(NULL AS varchar) cod_part,
       CAST(NULL AS varchar) veic_id,
       CAST(NULL AS varchar) cod_aut,
       CAST(NULL AS varchar) nr_passe,
       CAST(NULL AS varchar) hora,
       CAST(NULL AS varchar) temper,
       CAST(NULL AS varchar) qtd_vol,
       CAST(NULL AS varchar) peso_brt,
       CAST(NULL AS varchar) peso_liq,
       CAST(NULL AS varchar) nom_mot,
       CAST(NULL AS varchar) cpf,
       CAST(NULL AS varchar) uf_id
  FROM dual
 WHERE false
