/* CF-e one by one, for companies of profile A: exits of the period routed to C800, one row per
   document, by number and key. A CF-e cancelled in the electronic sense keeps no date and no
   value; the situations without values keep their number and key. */
SELECT /*PRG# 8819*/ 'C800' reg,
#include registro_c800_campos
       '#FIM#' delimitador_fim,
       d.id_nota_fiscal
  FROM (SELECT s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total, s.emitente,
               s.chave_acesso, COALESCE(s.situacao_nfe, ' ') = 'C' anulada,
               s.cod_sit IN ('02', '03', '04', '05', '08') sem_valores,
               max(
#include numero_serie_sat
                  ) nr_sat,
               -- The merchandise as C100 gives it for an exit: the summed item totals.
               sum(COALESCE(s.total_item, 0)) vl_merc,
               sum(COALESCE(s.valor_desconto, 0)) vl_desc,
               sum(COALESCE(s.despesas_acessorias, 0)) vl_out_da,
               sum(COALESCE(s.valor_icms, 0)) vl_icms,
               sum(COALESCE(s.valor_pis, 0)) vl_pis,
               sum(COALESCE(s.valor_cofins, 0)) vl_cofins
          FROM telva_fis.v_nota_saida_icms s
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa
#include equipamento_sat_do_cfe
         WHERE s.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
           AND s.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND s.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
           AND s.registro_efd = 'C800'
           AND emp.perfil_efd = 'A'
         GROUP BY s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total, s.emitente,
                  s.chave_acesso, s.situacao_nfe) d
 ORDER BY d.documento, d.id_nota_fiscal
