/* What hangs from a partial settlement before its row goes: its payables with their cost rows,
   the principals copies of its Fundeinfra entries and those entries, its IPI row and items, and
   its ICMS-ST rows and items; then its link. */
WITH titulos AS (
  SELECT t.sequencial_titulo_pagar FROM telva_fin.titulo_pagar t WHERE t.id_apuracao_icms = :P_ID_APURACAO_PARCIAL),
custos AS (
  DELETE FROM telva_fin.custo_titulo_pagar c
   WHERE c.sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar FROM titulos) RETURNING 1),
pagar AS (
  DELETE FROM telva_fin.titulo_pagar t WHERE t.id_apuracao_icms = :P_ID_APURACAO_PARCIAL RETURNING 1),
proprios AS (
  SELECT i.id_apuracao_icms_item FROM telva_fis.apuracao_icms_item i
   WHERE i.id_apuracao_icms = :P_ID_APURACAO_PARCIAL AND i.origem = 'I' AND i.id_apuracao_icms_item_parcial IS NULL),
copias AS (
  DELETE FROM telva_fis.apuracao_icms_item i
   WHERE i.id_apuracao_icms = :P_ID_APURACAO_ICMS AND i.origem = 'I'
     AND i.id_apuracao_icms_item_parcial IN (SELECT id_apuracao_icms_item FROM proprios) RETURNING 1),
historico AS (
  DELETE FROM telva_fis.apuracao_icms_item i
   WHERE i.id_apuracao_icms_item IN (SELECT id_apuracao_icms_item FROM proprios) RETURNING 1),
ipi_itens AS (
  DELETE FROM telva_fis.apuracao_ipi_item i WHERE i.id_apuracao_ipi = :P_ID_APURACAO_PARCIAL RETURNING 1),
ipi AS (
  DELETE FROM telva_fis.apuracao_ipi p WHERE p.id_apuracao_ipi = :P_ID_APURACAO_PARCIAL RETURNING 1),
st_itens AS (
  DELETE FROM telva_fis.apuracao_icms_st_item i
   WHERE i.id_apuracao_icms_st IN (SELECT s.id_apuracao_icms_st FROM telva_fis.apuracao_icms_st s
                                    WHERE s.id_apuracao_icms = :P_ID_APURACAO_PARCIAL) RETURNING 1),
st AS (
  DELETE FROM telva_fis.apuracao_icms_st s WHERE s.id_apuracao_icms = :P_ID_APURACAO_PARCIAL RETURNING 1),
ligacao AS (
  DELETE FROM telva_fis.relacionamento_apuracao_icms r WHERE r.id_apuracao_icms_parcial = :P_ID_APURACAO_PARCIAL
  RETURNING 1)
SELECT (SELECT count(*) FROM custos) AS custos, (SELECT count(*) FROM pagar) AS titulos,
       (SELECT count(*) FROM copias) + (SELECT count(*) FROM historico) AS historicos,
       (SELECT count(*) FROM ipi_itens) + (SELECT count(*) FROM ipi) AS ipi,
       (SELECT count(*) FROM st_itens) + (SELECT count(*) FROM st) AS st,
       (SELECT count(*) FROM ligacao) AS ligacao
