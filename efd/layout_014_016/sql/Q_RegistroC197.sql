/* The adjustments that the document itself gives, after its first observation: the rate
   differential of entries of a company that writes C197 (in the value or in the other values, as
   the company chooses), the Fundersul of exits (every exit item that charges it, as the
   settlement's Fundersul entry takes them: the invoice's sum rounded to the cent once and shared
   out over its items, each by the code 0200 lists, telva_fis.efd_fundersul_itens) and, from layout 016 on and
   when the settlement asks for it, the presumed credit of entries and exits. The adjustment code
   of an entry is the item's own (from layout 016 on) or else its category's. One line per code,
   text, item and rate, with the amounts of its items summed (two equal items are two amounts),
   in the order of their fields. One execution serves a batch of documents, document by document. */
WITH entradas AS (
  -- the columns the adjustments read, not the view's sums of the document's items
  SELECT e.id_nota_fiscal, e.codigo_material, e.codigo_produto, e.diferencial_aliquota_icms,
         e.base_calculo_icms_diferencial, e.aliquota_icms_diferencial, e.valor_icms_diferencial,
         e.base_credito_presumido, e.aliquota_credito_presumido, e.valor_credito_presumido,
         emp.gerar_registro_c197, emp.cons_dif_aliquota_c197,
         CASE WHEN CAST(:leiaute AS varchar) >= '016'
              THEN COALESCE(NULLIF(e.cod_ajuste_difal, ''), NULLIF(c.codigo_ajuste_dif_aliquota, ''))
              ELSE NULLIF(c.codigo_ajuste_dif_aliquota, '') END cod_aj
    FROM telva_fis.v_nota_entrada_icms e
    JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
    LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
   WHERE e.id_nota_fiscal = ANY(:id_nota_fiscal)
     AND e.cod_sit NOT IN ('02', '03', '04', '05')
     -- the few items with a rate differential or a presumed credit, through their indexes
     AND (e.diferencial_aliquota_icms > 0 OR (e.aliquota_credito_presumido > 0 AND e.valor_credito_presumido > 0))
), saidas AS (
  SELECT s.id_nota_fiscal, s.id_item_nota, s.codigo_produto, s.cod_ajuste_credito_presumido,
         s.base_credito_presumido, s.aliquota_credito_presumido, s.valor_credito_presumido
    FROM telva_fis.v_nota_saida_icms s
   WHERE s.id_nota_fiscal = ANY(:id_nota_fiscal)
     -- the few items with Fundersul or a presumed credit, through their indexes
     AND (s.valor_fundersul > 0 OR (s.aliquota_credito_presumido > 0 AND s.valor_credito_presumido > 0))
), fundersul AS (
  -- each exit's Fundersul shared out over its items, one call per document
  SELECT f.*
    FROM (SELECT DISTINCT s.id_nota_fiscal FROM saidas s) n
   CROSS JOIN LATERAL telva_fis.efd_fundersul_itens(n.id_nota_fiscal) f
), presumido AS (
  SELECT CAST(:leiaute AS varchar) >= '016' AND COALESCE(CAST(:gera_registro_c197 AS integer), 0) = 1 sim
), ajustes AS (
  SELECT e.id_nota_fiscal, substr(e.cod_aj, 1, 10) cod_aj, ' ' descr_compl_aj,
         telva_fis.efd_codigo_item(e.codigo_material, e.codigo_produto) cod_item,
         trunc(COALESCE(e.base_calculo_icms_diferencial, 0), 2) vl_bc_icms,
         trunc(COALESCE(e.aliquota_icms_diferencial, 0), 2) aliq_icms,
         CASE WHEN e.cons_dif_aliquota_c197 = 'I' THEN trunc(COALESCE(e.valor_icms_diferencial, 0), 2) ELSE 0 END vl_icms,
         CASE WHEN e.cons_dif_aliquota_c197 = 'O' THEN trunc(COALESCE(e.valor_icms_diferencial, 0), 2) ELSE 0 END vl_outros
    FROM entradas e
   WHERE e.gerar_registro_c197 = 1
     AND e.diferencial_aliquota_icms > 0
     AND e.cod_aj IS NOT NULL
  UNION ALL
  SELECT s.id_nota_fiscal, 'MS70000002', ' ', f.cod_item, 0, 0, f.valor, 0
    FROM saidas s
    JOIN fundersul f ON f.id_item_nota = s.id_item_nota
  UNION ALL
  SELECT e.id_nota_fiscal, substr(e.cod_aj, 1, 10), 'CRÉDITO PRESUMIDO', ' ', trunc(COALESCE(e.base_credito_presumido, 0), 2),
         trunc(e.aliquota_credito_presumido, 2), trunc(e.valor_credito_presumido, 2), 0
    FROM entradas e, presumido p
   WHERE p.sim
     AND e.cod_aj IS NOT NULL
     AND e.aliquota_credito_presumido > 0
     AND e.valor_credito_presumido > 0
  UNION ALL
  SELECT s.id_nota_fiscal, substr(s.cod_ajuste_credito_presumido, 1, 10), 'CRÉDITO PRESUMIDO', ' ',
         trunc(COALESCE(s.base_credito_presumido, 0), 2), trunc(s.aliquota_credito_presumido, 2),
         trunc(s.valor_credito_presumido, 2), 0
    FROM saidas s, presumido p
   WHERE p.sim
     AND s.aliquota_credito_presumido > 0
     AND s.valor_credito_presumido > 0
)
SELECT /*PRG# 8819*/ 'C197' reg, a.cod_aj, a.descr_compl_aj, a.cod_item,
       replace(telva_fis.efd_mascara(sum(a.vl_bc_icms), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(a.aliq_icms, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(sum(a.vl_icms), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(sum(a.vl_outros), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_outros,
       a.id_nota_fiscal
  FROM ajustes a
 GROUP BY a.id_nota_fiscal, a.cod_aj, a.descr_compl_aj, a.cod_item, a.aliq_icms
 ORDER BY a.id_nota_fiscal, 2, 3, 4, 5, 6, 7, 8
