/* The obligation of the ICMS-ST row, whatever its amount. */
SELECT /*PRG# 8819*/ 'E250' reg,
       COALESCE(NULLIF(o.codigo_obrigacao, ''), ' ') cod_or,
       telva_fis.efd009_numero(sum(COALESCE(st.imposto_recolher, 0))) vl_or,
       COALESCE(to_char(st.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(NULLIF(st.codigo_receita_efd, ''), ' ') cod_rec,
#include registro_e250_processo_mes
 GROUP BY o.codigo_obrigacao, st.data_vencimento_recolher, st.codigo_receita_efd, a.data_final
