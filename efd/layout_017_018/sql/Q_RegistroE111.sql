/* The adjustment entries of the settlement that the file lists one by one (the selection
   E110 sums as well); the entry key takes its documents and additional information (E112,
   E113) under its line. Layout 017 lists after them the CAT 66 adjustments of the documents
   that the settlement counts (ajustes_cat66_e111), one line per code and text. */
SELECT /*PRG# 8819*/ 'E111' reg, l.cod_aj_apur, l.descr_compl_aj,
       replace(to_char(l.valor, 'FM9999999999999990.00'), '.', ',') vl_aj_apur,
       l.id_apuracao_icms_item
  FROM (SELECT 0 ordem, e.codigo_ajuste cod_aj_apur, e.descr_compl_aj, e.valor, e.id_apuracao_icms_item
          FROM telva_fis.efd_ajustes_e111(:id_apuracao_icms) e
        UNION ALL
        SELECT 1, c.cod_aj_apur, c.descr_compl_aj, sum(c.valor), NULL
          FROM (
#include ajustes_cat66_e111
               ) c
         GROUP BY c.cod_aj_apur, c.descr_compl_aj) l
 ORDER BY l.ordem, l.id_apuracao_icms_item, l.cod_aj_apur, l.descr_compl_aj
