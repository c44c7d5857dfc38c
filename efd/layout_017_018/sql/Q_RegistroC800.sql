/* CF-e one by one, for companies of profile A: exits of the period routed to C800 (situations 04
   and 05 left out), by number and key. A cancelled CF-e keeps no date or amount. */
SELECT /*PRG# 8819*/ 'C800' reg,
#include registro_c800_campos
       d.id_nota_fiscal
  FROM (SELECT s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total, s.emitente,
               s.chave_acesso, COALESCE(s.situacao_nfe, ' ') = 'C' anulada,
               s.cod_sit IN ('02', '03', '04', '05', '08') sem_valores,
               max(
#include numero_serie_sat
                  ) nr_sat,
               sum(s.total_item) vl_merc,
               sum(COALESCE(s.valor_desconto, 0)) vl_desc,
               sum(COALESCE(s.despesas_acessorias, 0)) vl_out_da,
               sum(COALESCE(s.valor_icms, 0)) vl_icms,
               sum(COALESCE(s.valor_pis, 0)) vl_pis,
               sum(COALESCE(s.valor_cofins, 0)) vl_cofins
#include cfe_do_periodo
           AND emp.perfil_efd = 'A'
           AND s.cod_sit NOT IN ('04', '05')
         GROUP BY s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total, s.emitente,
                  s.chave_acesso, s.situacao_nfe) d
 ORDER BY d.documento, d.id_nota_fiscal
