/* The obligations of the state's DIFAL and FCP: the rows with an amount to pay, one line per due
   date and revenue code (a DIFAL and an FCP row that share them make one line). Layouts 014 to 016
   read this text too. */
SELECT /*PRG# 8819*/ 'E316' reg,
       '003' cod_or,
       replace(telva_fis.efd_mascara(trunc(sum(d.imposto_recolher), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_or,
       COALESCE(to_char(d.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(NULLIF(trim(d.codigo_receita_efd), ''), ' ') cod_rec,
#include registro_e316_processo_mes
 WHERE d.id_apuracao_icms = :id_apuracao_icms AND d.uf = :uf AND COALESCE(d.imposto_recolher, 0) <> 0
 GROUP BY a.data_final, d.data_vencimento_recolher, d.codigo_receita_efd
 ORDER BY 4, 5
