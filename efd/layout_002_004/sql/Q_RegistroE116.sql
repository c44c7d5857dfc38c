/* The obligations of own ICMS (telva_fis.efd002_004_obrigacoes), which add up to the amount to pay
   and the special debits of E110. Layouts 002 and 003 have no MES_REF. */
SELECT /*PRG# 8819*/ 'E116' reg,
#include obrigacao_002_004_campos
  FROM telva_fis.efd002_004_obrigacoes('P', CAST(NULL AS varchar), CAST(NULL AS varchar), :data_inicial,
                                       :data_final) o
 ORDER BY o.ordem, o.dt_vcto, o.txt_compl
