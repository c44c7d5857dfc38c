/* The adjustment entries of the settlement that the file lists one by one (the selection
   E110 sums as well); the entry key takes its documents and additional information (E112,
   E113) under its line. */
SELECT /*PRG# 8819*/ 'E111' reg,
       e.codigo_ajuste cod_aj_apur,
       e.descr_compl_aj,
       replace(to_char(e.valor, 'FM9999999999999990.00'), '.', ',') vl_aj_apur,
       e.id_apuracao_icms_item
  FROM telva_fis.efd_ajustes_e111(:id_apuracao_icms) e
 ORDER BY e.id_apuracao_icms_item
