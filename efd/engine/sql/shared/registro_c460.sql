-- Register C460 of the query's own `vendas` (id_nota_fiscal: the sales of the Z reading, as the
-- layout finds them) routed to C400, but for situations 04 and 05, which no guide version lets a
-- C460 carry; the query adds its own filters, then groups by document.
SELECT /*PRG# 8819*/ 'C460' reg,
       trim(s.modelo) cod_mod,
       s.cod_sit,
       substr(CAST(s.documento AS varchar), 1, 6) num_doc,
       CASE WHEN s.cod_sit = '02' THEN ' ' ELSE to_char(s.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN s.cod_sit = '02' THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(s.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_doc,
       CASE WHEN s.cod_sit = '02' THEN ' '
            ELSE replace(telva_fis.efd_mascara(sum(trunc(COALESCE(s.valor_pis, 0), 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN s.cod_sit = '02' THEN ' '
            ELSE replace(telva_fis.efd_mascara(sum(trunc(COALESCE(s.valor_cofins, 0), 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       ' ' cpf_cnpj,
       ' ' nom_adq,
       s.id_nota_fiscal
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal IN (SELECT v.id_nota_fiscal FROM vendas v)
   AND s.registro_efd = 'C400'
   AND s.cod_sit NOT IN ('04', '05')
