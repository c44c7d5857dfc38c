/* The adjustments of the transport document, under its first D195 line: the rate differential
   of its entry items (the item's code, else the category's; before 016 the category's only)
   as ICMS or other values by the company's option, and the Fundersul of its exit items (every
   one that charges it, as the settlement's Fundersul entry takes them, which E116 pays) under
   the special-debit code block C gives it: the document's sum rounded to the cent once and
   shared out over its items (telva_fis.efd_fundersul_itens). One line per code, item and
   rate, with the amounts of its items summed (two equal items are two amounts). */
WITH itens AS (
  SELECT v.*, v.cod_sit NOT IN ('02', '03', '04', '05') valida
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.id_nota_fiscal = :ID_NOTA_FISCAL AND :primeira = 1
)
SELECT /*PRG# 8819*/ 'D197' reg, a.cod_aj, a.descr_compl_aj, a.cod_item,
       replace(telva_fis.efd_mascara(sum(a.vl_bc_icms), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(a.aliq_icms, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(sum(a.vl_icms), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(sum(a.vl_outros), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_outros
  FROM (
    SELECT substr(CASE WHEN CAST(:leiaute AS varchar) >= '016'
                       THEN COALESCE(NULLIF(trim(e.cod_ajuste_difal), ''), NULLIF(trim(c.codigo_ajuste_dif_aliquota), ''))
                       ELSE NULLIF(trim(c.codigo_ajuste_dif_aliquota), '') END, 1, 10) cod_aj,
           ' ' descr_compl_aj,
           telva_fis.efd_codigo_item(e.codigo_material, e.codigo_produto) cod_item,
           trunc(COALESCE(e.base_calculo_icms_diferencial, 0), 2) vl_bc_icms,
           trunc(COALESCE(e.aliquota_icms_diferencial, 0), 2) aliq_icms,
           CASE WHEN emp.cons_dif_aliquota_d197 = 'I' THEN trunc(COALESCE(e.valor_icms_diferencial, 0), 2) ELSE 0 END vl_icms,
           CASE WHEN emp.cons_dif_aliquota_d197 = 'O' THEN trunc(COALESCE(e.valor_icms_diferencial, 0), 2) ELSE 0 END vl_outros
      FROM itens e
      JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
      LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
     WHERE e.tipo_documento = 0
       AND emp.gerar_registro_d197 = 1
       AND e.valida
       AND e.diferencial_aliquota_icms > 0
    UNION ALL
    SELECT 'MS70000002', ' ', f.cod_item,
           0, 0, f.valor, 0
      FROM itens s
      JOIN telva_fis.efd_fundersul_itens(:ID_NOTA_FISCAL) f ON f.id_item_nota = s.id_item_nota
     WHERE s.tipo_documento = 1
       AND s.valida) a
 WHERE a.cod_aj IS NOT NULL
 GROUP BY a.cod_aj, a.descr_compl_aj, a.cod_item, a.aliq_icms
 ORDER BY 2, 4, 7
