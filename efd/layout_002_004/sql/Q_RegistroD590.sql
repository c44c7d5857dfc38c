/* The analytical record of the communication invoice: its items (not cancelled or denied) by
   CST, CFOP and rate. Before layout 004 it cites the invoice's observation under the code 0460
   lists it by. */
SELECT /*PRG# 8819*/ 'D590' reg,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
#include registro_d590_somas
       CASE WHEN CAST(:leiaute AS varchar) < '004' AND telva_fis.efd_observacao_com_texto(max(i.observacoes))
            THEN lpad(right(CAST(max(i.id_nota_fiscal) AS varchar), 6), 6, '0') END cod_obs
  FROM telva_nfe.v_item_nota_fiscal i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(i.situacao_nfe, 'A') NOT IN ('C', 'G')
 GROUP BY lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), lpad(trim(i.cfop), 4, '0'), trunc(COALESCE(i.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
