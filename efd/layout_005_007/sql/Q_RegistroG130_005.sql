/* Layouts 005 and 006: the entry document that brought the good in, once per document whatever
   the number of its items, for the movements that have one (no BA): the documents of the good's
   entry item of the goods, utility, coupon and transport registers. G140 reads ID_NOTA_FISCAL. */
SELECT DISTINCT /*PRG# 8819*/ 'G130' reg,
       '1' ind_emit,
       CAST(e.id_entidade AS varchar) cod_part,
       e.modelo cod_mod,
       COALESCE(NULLIF(substr(trim(e.serie), 1, 3), ''), ' ') ser,
       substr(CAST(e.documento AS varchar), 1, 9) num_doc,
       COALESCE(NULLIF(trim(e.chave_acesso), ''), ' ') chv_nfe_cte,
       to_char(e.data_emissao, 'DDMMYYYY') dt_doc,
       e.sequencial_nota_entrada,
       e.id_nota_fiscal
  FROM telva_fis.bem b
  JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
 WHERE b.id_bem = :id_bem
   AND CAST(:tipo_mov AS varchar) IN ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
   AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
