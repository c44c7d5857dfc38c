/* The adjustment items of the settlement listed one by one (the selection E110 sums as well);
   the item key takes its documents and additional information under its line. */
SELECT /*PRG# 8819*/ 'E111' reg,
       e.codigo_ajuste cod_aj_apur,
       e.descr_compl_aj,
       e.valor vl_aj_apur,
       e.id_apuracao_icms_item
  FROM telva_fis.efd014_ajustes_e111(:id_apuracao_icms, CAST(:leiaute AS varchar)) e
 ORDER BY e.selecao, e.id_apuracao_icms_item
