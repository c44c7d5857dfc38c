/* Layout 010: the obligations of the state's DIFAL and FCP rows, each with an amount to pay. */
SELECT /*PRG# 8819*/ 'E316' reg,
       '003' cod_or,
       replace(telva_fis.efd_mascara(trunc(d.imposto_recolher, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_or,
       COALESCE(to_char(d.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(d.codigo_receita_efd, ' ') cod_rec,
#include registro_e316_processo_mes
 WHERE d.id_apuracao_icms = :id_apuracao_icms AND d.uf = :uf AND d.imposto_recolher <> 0
 ORDER BY d.origem
