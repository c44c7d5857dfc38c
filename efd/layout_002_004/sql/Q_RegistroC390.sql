/* The analytical record of the consumer sales note: its items by CST, CFOP and rate. Layout 003
   cites the note's observation under the code 0460 lists it by. Layout 002 truncates the
   sum of the raw item totals where the later layouts add the rounded ones. */
SELECT /*PRG# 8819*/ 'C390' reg,
#include analitico_modelo02_002_004
       CASE WHEN CAST(:leiaute AS varchar) = '003' AND telva_fis.efd_observacao_com_texto(max(v.observacoes))
            THEN lpad(right(CAST(max(v.id_nota_fiscal) AS varchar), 6), 6, '0') END cod_obs
  FROM telva_fis.v_nota_saida_icms v
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND v.cod_sit <> '02'
   AND v.cfop LIKE '5%'
   AND v.total_item > 0
 GROUP BY 2, 3, 4
 ORDER BY 2, 3, 4
