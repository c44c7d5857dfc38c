/* The last entry of the exit item's goods with ICMS-ST (layout 002): among the period's entry
   invoices of the file's companies in C100 that bought the item's material with an ICMS-ST rate,
   the latest one, dated by the later of entry and issue date, with the quantity, the mean unit
   value and the ST base of that material's items on it. An entry item, or an item whose goods
   had no such entry, has none. */
WITH item AS (
  SELECT i.codigo_material
    FROM telva_nfe.v_item_nota_fiscal i
   WHERE i.id_item_nota = :id_item_nota
     AND i.tipo_documento = 1
     AND i.codigo_material IS NOT NULL
),
entradas AS (
  SELECT e.*, CASE WHEN e.data_emissao IS NULL OR e.data_saida_entrada = e.data_emissao THEN e.data_saida_entrada
                   ELSE greatest(e.data_saida_entrada, e.data_emissao) END data_entrada
    FROM telva_nfe.v_item_nota_fiscal e
    JOIN item ON item.codigo_material = e.codigo_material
   WHERE e.tipo_documento = 0
     AND e.registro_efd = 'C100'
     AND e.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND e.cod_sit NOT IN ('02', '03', '04', '05')
     AND COALESCE(e.aliquota_icms_st, 0) > 0
),
ultima AS (
  SELECT e.id_nota_fiscal
    FROM entradas e
   WHERE e.data_entrada >= :data_inicial
     AND e.data_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
   ORDER BY e.data_entrada DESC, e.id_nota_fiscal DESC
   LIMIT 1
)
SELECT /*PRG# 8424*/ 'C176' reg,
       CASE WHEN trim(e.modelo) IN ('01', '55') THEN trim(e.modelo) ELSE '55' END cod_mod_ult_e,
       substr(CAST(e.documento AS varchar), 1, 9) num_doc_ult_e,
       COALESCE(NULLIF(substr(trim(e.serie), 1, 3), ''), ' ') ser_ult_e,
       to_char(e.data_entrada, 'DDMMYYYY') dt_ult_e,
       CAST(e.cod_part AS varchar) cod_part_ult,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(e.quantidade, 0)), 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') quant_ult_e,
       replace(telva_fis.efd_mascara(trunc(avg(COALESCE(e.valor_unitario, 0)), 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') vl_unit_ult_e,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(e.base_calculo_icms_st, 0)), 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') vl_unit_bc_st
  FROM entradas e
  JOIN ultima u ON u.id_nota_fiscal = e.id_nota_fiscal
 GROUP BY e.modelo, e.documento, e.serie, e.data_entrada, e.cod_part
