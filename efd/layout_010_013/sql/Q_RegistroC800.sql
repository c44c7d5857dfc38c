/* The CF-e of the period one by one, for a company of profile A. A cancelled CF-e (02 to 05)
   keeps no date or amount (08 no amount); one that the SAT annulled (situation C), in layout 010
   as well, is a cancelled CF-e: the settlement does not count it. The end mark and the key
   follow the written fields (layout 010 writes no mark). */
SELECT /*PRG# 8819*/ 'C800' reg,
#include registro_c800_campos
       '#FIM#' fim,
       d.id_nota_fiscal
  FROM (SELECT s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total,
               s.emitente, s.chave_acesso,
               COALESCE(s.situacao_nfe, ' ') = 'C' anulada,
               s.cod_sit IN ('02', '03', '04', '05', '08') sem_valores,
               max(
#include numero_serie_sat
                  ) nr_sat,
               CASE WHEN s.tipo_documento <> 0 THEN sum(COALESCE(s.total_item, 0))
                    WHEN COALESCE(s.origem, ' ') IN ('FE', 'ES', 'DS') AND sum(COALESCE(s.total_item, 0)) <> s.valor_total
                    THEN s.total_produtos ELSE s.valor_total END vl_merc,
               sum(COALESCE(s.valor_desconto, 0)) vl_desc,
               sum(COALESCE(s.despesas_acessorias, 0)) vl_out_da,
               sum(COALESCE(s.valor_icms, 0)) vl_icms,
               sum(COALESCE(s.valor_pis, 0)) vl_pis,
               sum(COALESCE(s.valor_cofins, 0)) vl_cofins
          FROM telva_fis.v_nota_saida_icms s
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa
#include equipamento_sat_do_cfe
         WHERE s.codigo_empresa = :codigo_empresa
           AND s.data_emissao >= CAST(:data_inicial AS timestamp)
           AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND s.registro_efd = 'C800'
           AND emp.perfil_efd = 'A'
         GROUP BY s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total, s.emitente,
                  s.chave_acesso, s.situacao_nfe, s.tipo_documento, s.origem, s.total_produtos) d
 ORDER BY d.documento, d.id_nota_fiscal
