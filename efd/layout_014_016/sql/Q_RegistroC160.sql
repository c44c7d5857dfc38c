/* Volumes carried for an exit of model 01 or 04 not cancelled, an unknown count or weight as 0
   (the fields are required). The participant is blank when a
   carrier company transports its own goods. CODIGO_PARTICIPANTE, not written, is the participant
   of block 0 (0 where COD_PART is blank). One execution serves a batch of documents, document
   by document; the writer takes the first row of each. */
SELECT /*PRG# 8819*/ 'C160' reg,
       CASE WHEN s.ramo_atividade = 'TRAN' AND NULLIF(s.cnpj_empresa, '') IS NOT NULL THEN ' '
            ELSE CAST(s.id_entidade AS varchar) END cod_part,
       COALESCE(NULLIF(s.placa, ''), ' ') veic_id,
       COALESCE(round(max(n.quantidade_volumes)), 0) qtd_vol,
       COALESCE(replace(telva_fis.efd_mascara(trunc(max(n.peso_bruto), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), '0,00') peso_brt,
       COALESCE(replace(telva_fis.efd_mascara(trunc(max(n.peso_liquido), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), '0,00') peso_liq,
       COALESCE(NULLIF(s.uf_placa, ''), ' ') uf_id,
       CASE WHEN s.ramo_atividade = 'TRAN' AND NULLIF(s.cnpj_empresa, '') IS NOT NULL THEN 0
            ELSE s.id_entidade END codigo_participante,
       s.id_nota_fiscal
  FROM telva_fis.v_nota_saida_icms s
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal
 WHERE s.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND trim(s.modelo) IN ('01', '04')
   AND s.cod_sit <> '02'
 GROUP BY s.id_nota_fiscal, s.ramo_atividade, s.cnpj_empresa, s.id_entidade, s.placa, s.uf_placa
 ORDER BY s.id_nota_fiscal, s.id_entidade, s.placa, s.uf_placa
