/* The coupons of the reading, of every situation; a cancelled one (02) keeps its identification. */
SELECT /*PRG# 8819*/ 'C460' reg,
       trim(s.modelo) cod_mod,
       s.cod_sit,
       substr(CAST(s.documento AS varchar), 1, 6) num_doc,
       CASE WHEN s.cod_sit = '02' THEN ' ' ELSE to_char(s.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN s.cod_sit = '02' THEN ' '
            ELSE replace(to_char(trunc(s.valor_total, 2), 'FM9999999999999990.00'), '.', ',') END vl_doc,
       CASE WHEN s.cod_sit = '02' THEN ' '
            ELSE replace(to_char(sum(trunc(COALESCE(s.valor_pis, 0), 2)), 'FM9999999999999990.00'), '.', ',') END vl_pis,
       CASE WHEN s.cod_sit = '02' THEN ' '
            ELSE replace(to_char(sum(trunc(COALESCE(s.valor_cofins, 0), 2)), 'FM9999999999999990.00'), '.', ',') END vl_cofins,
       ' ' cpf_cnpj,
       ' ' nom_adq,
       s.id_nota_fiscal
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal IN (SELECT telva_fis.efd010_vendas_reducao_z(:id_reducao_z))
   AND s.registro_efd = 'C400'
 GROUP BY trim(s.modelo), s.cod_sit, s.documento, s.data_emissao, s.valor_total, s.id_nota_fiscal
 ORDER BY s.documento, s.id_nota_fiscal
