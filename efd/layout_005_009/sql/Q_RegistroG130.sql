/* The entry invoice that acquired the good, for the movements that have one (not BA). */
SELECT DISTINCT /*PRG# 8819*/ 'G130' reg,
       '1' ind_emit,
       CAST(e.id_entidade AS varchar) cod_part,
       e.modelo cod_mod,
       COALESCE(NULLIF(substr(trim(e.serie), 1, 3), ''), ' ') serie,
       substr(CAST(e.documento AS varchar), 1, 9) num_doc,
       COALESCE(NULLIF(trim(e.chave_acesso), ''), ' ') chv_nfe_cte,
       to_char(e.data_emissao, 'DDMMYYYY') dt_doc,
       e.sequencial_nota,
       e.id_nota_fiscal,
       e.id_item_nota
  FROM telva_fis.bem b
  JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
 WHERE b.id_bem = :id_bem
   AND CAST(:tipo_mov AS varchar) IN ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
   AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
 ORDER BY 6, 10, 11
