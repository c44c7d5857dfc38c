/* CF-e one by one, for companies of profile A: exits of the period routed to C800 (situations 04
   and 05 left out), by number and key. A cancelled CF-e keeps no date or amount. */
SELECT /*PRG# 8819*/ 'C800' reg,
       trim(d.modelo) cod_mod,
       d.cod_sit,
       substr(CAST(d.documento AS varchar), 1, 9) num_cfe,
       CASE WHEN d.anulada OR d.cod_sit IN ('02', '03', '04', '05') THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') END vl_cfe,
       CASE WHEN d.anulada OR d.sem_valores OR trim(d.modelo) = '65' THEN ' '
            ELSE replace(to_char(trunc(d.vl_pis, 2), 'FM9999999999999990.00'), '.', ',') END vl_pis,
       CASE WHEN d.anulada OR d.sem_valores OR trim(d.modelo) = '65' THEN ' '
            ELSE replace(to_char(trunc(d.vl_cofins, 2), 'FM9999999999999990.00'), '.', ',') END vl_cofins,
       ' ' cnpj_cpf,
       COALESCE(NULLIF(d.nr_sat, ''), ' ') nr_sat,
       CASE WHEN trim(d.modelo) IN ('01', '1B', '04') THEN ' '
            WHEN CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_cfe,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(to_char(trunc(d.vl_desc, 2), 'FM9999999999999990.00'), '.', ',') END vl_desc,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(to_char(trunc(d.vl_merc, 2), 'FM9999999999999990.00'), '.', ',') END vl_merc,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(to_char(trunc(d.vl_out_da, 2), 'FM9999999999999990.00'), '.', ',') END vl_out_da,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(to_char(trunc(d.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') END vl_icms,
       CASE WHEN d.anulada THEN ' ' ELSE '0' END vl_pis_st,
       CASE WHEN d.anulada THEN ' ' ELSE '0' END vl_cofins_st,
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
          FROM telva_fis.v_nota_saida_icms s
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa
#include equipamento_sat_do_cfe
         WHERE s.codigo_empresa IN (SELECT e.codigo_empresa
                                      FROM telva_fis.empresa e
                                      JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc)
                                                              AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
                                     WHERE x.codigo_empresa = :codigo_empresa)
           AND s.data_emissao >= :data_inicial
           AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND s.registro_efd = 'C800'
           AND emp.perfil_efd = 'A'
           AND s.cod_sit NOT IN ('04', '05')
         GROUP BY s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total, s.emitente,
                  s.chave_acesso, s.situacao_nfe) d
 ORDER BY d.documento, d.id_nota_fiscal
