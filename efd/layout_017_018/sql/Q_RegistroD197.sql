/* The adjustments from the transport document under its D195 line: under the first line those
   of the document (rate differential of entry items, Fundersul of exit items), under a CAT 66
   observation its own CAT 66 adjustments that a settlement took. The items are read from the
   tables the fiscal document views join; two items of equal values are two adjustments, each
   listed. */
WITH itens AS (
  SELECT i.*, n.tipo_documento, n.data_emissao, n.codigo_empresa, n.categoria,
         COALESCE(NULLIF(n.cod_sit, ''), CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                                            ELSE '00' END) NOT IN ('02', '03', '04', '05') valida
    FROM telva_nfe.item_nota i
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
   WHERE i.id_nota_fiscal = :ID_NOTA_FISCAL
     AND :primeira = 1
     AND n.situacao <> 'D')
SELECT /*PRG# 8819*/ 'D197' reg, a.cod_aj, a.descr_compl_aj, a.cod_item, a.vl_bc_icms, a.aliq_icms, a.vl_icms, a.vl_outros
  FROM (
    -- Rate differential of entry items: ICMS of the document unless the company routes it to
    -- other values (an empty option reads as 'I').
    SELECT substr(COALESCE(NULLIF(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), 1, 10) cod_aj,
           ' ' descr_compl_aj,
           telva_fis.efd_codigo_item(e.codigo_material, e.codigo_produto) cod_item,
           replace(telva_fis.efd_mascara(trunc(COALESCE(e.base_calculo_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
           replace(telva_fis.efd_mascara(trunc(COALESCE(e.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
           CASE WHEN COALESCE(CAST(emp.cons_dif_aliquota_d197 AS varchar), 'I') = 'I'
                THEN replace(telva_fis.efd_mascara(trunc(COALESCE(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
                ELSE '0,00' END vl_icms,
           CASE WHEN emp.cons_dif_aliquota_d197 = 'O'
                THEN replace(telva_fis.efd_mascara(trunc(COALESCE(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
                ELSE '0,00' END vl_outros
      FROM itens e
      JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
      LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
     WHERE e.tipo_documento = 0
       AND emp.gerar_registro_d197 = 1
       AND e.valida
       AND e.diferencial_aliquota_icms > 0
       AND COALESCE(NULLIF(e.cod_ajuste_difal, ''), NULLIF(c.codigo_ajuste_dif_aliquota, '')) IS NOT NULL
    UNION ALL
    -- Fundersul of exit items, under the code block C gives it; a cancelled document owes none.
    -- The document's contribution is rounded once and shared out over its items, as in C197.
    SELECT 'MS70000002', ' ', f.cod_item,
           '0,00', '0,00', replace(telva_fis.efd_mascara(f.valor, 'FM9999999999999990.00', 9999999999999999.995), '.', ','), '0,00'
      FROM itens s
      JOIN telva_fis.efd_fundersul_itens(:ID_NOTA_FISCAL) f ON f.id_item_nota = s.id_item_nota
     WHERE s.tipo_documento = 1
       AND s.valida
       AND s.data_emissao >= TIMESTAMP '2019-03-01'
    UNION ALL
    -- CAT 66 adjustments of the observation that a settlement took, as C197 carries them (none
    -- in layout 017, whose D197 takes no observation); one no settlement took counts nowhere.
    SELECT substr(x.cod_ajuste, 1, 10), COALESCE(NULLIF(x.decricao, ''), ' '), ' ',
           replace(telva_fis.efd_mascara(trunc(sum(COALESCE(x.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(COALESCE(x.aliquota_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(COALESCE(x.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(COALESCE(x.outros_valores, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
      FROM telva_nfe.nota_fiscal_ajuste x
     WHERE x.id_nota_fiscal = :ID_NOTA_FISCAL
       AND x.id_observacao_livro = :ID_OBSERVACAO_LIVRO
       AND x.tipo_ajuste = 'PC'
       AND x.id_apuracao_icms IS NOT NULL
       AND CAST(:leiaute AS varchar) <> '017'
     GROUP BY x.cod_ajuste, x.decricao) a
 ORDER BY a.cod_aj, a.cod_item, a.descr_compl_aj, a.vl_icms
