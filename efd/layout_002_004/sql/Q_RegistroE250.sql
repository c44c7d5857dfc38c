/* The obligations of the state's ICMS-ST (telva_fis.efd002_004_obrigacoes), which add up to the
   amount to pay and the special debits of E210. Layouts 002 and 003 have no MES_REF. */
SELECT /*PRG# 8819*/ 'E250' reg,
#include obrigacao_002_004_campos
  FROM telva_fis.efd002_004_obrigacoes('S', CAST(:leiaute AS varchar), CAST(:uf AS varchar), :data_inicial,
                                       :data_final) o
 ORDER BY o.ordem, o.dt_vcto, o.txt_compl
