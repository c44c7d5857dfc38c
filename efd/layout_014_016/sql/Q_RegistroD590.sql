/* The analytic record of the communication document: its items (entries, then exits) not
   cancelled or denied by CST, CFOP and rate. */
WITH itens AS (
  SELECT v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.base_calculo_icms_st, v.valor_icms_st, v.valor_reducao_base_calculo
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.id_nota_fiscal = :ID_NOTA_FISCAL AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
  UNION ALL
  SELECT v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.base_calculo_icms_st, v.valor_icms_st, v.valor_reducao_base_calculo
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.id_nota_fiscal = :ID_NOTA_FISCAL AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
)
SELECT /*PRG# 8819*/ 'D590' reg,
       lpad(COALESCE(trim(CAST(i.cst_icms AS varchar)), ''), 3, '0') cst_icms,
       substr(regexp_replace(CAST(i.cfop AS varchar), '[^0-9]', '', 'g'), 1, 4) cfop,
#include registro_d590_somas
       ' ' cod_obs
  FROM itens i
 GROUP BY 2, 3, trunc(COALESCE(i.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
