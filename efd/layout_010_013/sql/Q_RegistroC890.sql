/* The analytic lines of one SAT equipment, day and company, of every situation. A group without
   equipment has none. */
SELECT /*PRG# 8819*/ 'C890' reg,
       lpad(trim(s.cst_icms), 3, '0') cst_icms,
       to_char(trunc(CAST(s.cfop AS numeric)), 'FM0000') cfop,
       replace(to_char(trunc(COALESCE(s.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(COALESCE(s.valor_contabil, 0), 2)), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(COALESCE(s.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(COALESCE(s.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  FROM telva_fis.v_nota_saida_icms s
  JOIN telva_mat.nota_saida ns ON ns.id_nota_fiscal = s.id_nota_fiscal
  JOIN telva_pdv.cupom cu ON cu.id_cupom = ns.id_cupom
  JOIN telva_fin.pdv p ON p.sequencial_pdv = cu.sequencial_pdv
 WHERE s.registro_efd = 'C800'
   AND s.data_emissao >= CAST(:data_emissao AS timestamp)
   AND s.data_emissao < CAST(:data_emissao AS timestamp) + INTERVAL '1 day'
   AND s.codigo_empresa = :codigo_empresa
   AND p.sat_numero_serie_equipamento = CAST(:sat_numero_serie_equipamento AS varchar)
 GROUP BY s.cst_icms, s.cfop, s.aliquota_icms
 ORDER BY s.cst_icms, s.cfop, s.aliquota_icms
