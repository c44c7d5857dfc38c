/* One ICMS-ST period per state of the settlement. */
SELECT /*PRG# 8819*/ 'E200' reg,
       st.uf,
       to_char(api.data_inicial, 'DDMMYYYY') dt_ini,
       to_char(api.data_final, 'DDMMYYYY') dt_fin,
       st.id_apuracao_icms_st
  FROM telva_fis.apuracao_icms_st st
  JOIN telva_fis.apuracao_icms api ON api.id_apuracao_icms = st.id_apuracao_icms
 WHERE st.id_apuracao_icms = :id_apuracao_icms
 ORDER BY st.uf, st.id_apuracao_icms_st
