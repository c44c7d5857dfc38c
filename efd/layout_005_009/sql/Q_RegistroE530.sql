/* The adjustments of the settlement's IPI row (telva_fis.efd_ajustes_ipi), which add up to
   VL_OD_IPI and VL_OC_IPI of E520; no document or process is named. */
SELECT /*PRG# 8819*/ 'E530' reg,
       a.ind_aj,
       replace(telva_fis.efd_mascara(trunc(a.valor, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_aj,
       a.cod_aj,
       '9' ind_doc,
       CAST(NULL AS varchar) num_doc,
       a.descricao descr_aj
  FROM telva_fis.efd_ajustes_ipi(:id_apuracao_icms) a
 ORDER BY a.ordem NULLS LAST, a.ind_aj, a.descricao
