/* The obligation of the state's ICMS-ST: one line per ST row, also with nothing to pay. */
SELECT /*PRG# 8819*/ 'E250' reg,
       COALESCE(o.codigo_obrigacao, ' ') cod_or,
       st.imposto_recolher vl_or,
       COALESCE(to_char(st.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(st.codigo_receita_efd, ' ') cod_rec,
#include registro_e250_processo_mes
