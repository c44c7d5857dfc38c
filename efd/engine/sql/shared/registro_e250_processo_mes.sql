-- E250 from NUM_PROC to MES_REF of the obligation of the ICMS-ST row st (:id_apuracao_icms_st) of
-- the settlement a, its obligation code o; the query may add conditions and group.
#include obrigacao_processo_mes
  FROM telva_fis.apuracao_icms_st st
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = st.id_apuracao_icms
  LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = st.id_tabela_obrigacao_icms
 WHERE st.id_apuracao_icms_st = :id_apuracao_icms_st
