/* The obligation of the ICMS-ST settlement of the state: only an amount to pay is an obligation. */
SELECT /*PRG# 8819*/ 'E250' reg,
       COALESCE(o.codigo_obrigacao, ' ') cod_or,
       replace(telva_fis.efd_mascara(st.imposto_recolher, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_or,
       COALESCE(to_char(st.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(NULLIF(trim(st.codigo_receita_efd), ''), ' ') cod_rec,
#include registro_e250_processo_mes
   AND st.imposto_recolher > 0
