/* The values of the state of Mato Grosso per item and municipality: the entries of rural
   producers (origin FE) exempt from registration in the state, by item and the producer's
   municipality, and the freight collected in the state, by the collection municipality; both of
   the file's companies in the period, cancelled, denied and voided documents left out. */
SELECT /*PRG# 8819*/ '1400' reg, x.cod_item, x.mun,
       replace(telva_fis.efd_mascara(trunc(sum(x.valor), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') valor
  FROM (SELECT CASE WHEN v.codigo_produto LIKE 'E%' THEN v.codigo_produto ELSE 'E' || v.codigo_produto END cod_item,
               lpad(CAST(v.codigo_municipio_ibge AS varchar), 7, '0') mun,
               COALESCE(v.total_item, 0) valor
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
           AND v.origem = 'FE'
           AND upper(trim(v.rg_inscricao)) = 'ISENTO'
           AND v.uf = 'MT'
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND greatest(v.data_saida_entrada, v.data_emissao) >= :data_inicial
           AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
        UNION ALL
        SELECT 'SERVICO TRANSPORTE', lpad(CAST(f.codigo_municipio_ibge AS varchar), 7, '0'), COALESCE(f.valor_total, 0)
          FROM telva_fis.efd002_004_fretes_mt(:data_inicial, CAST(:data_final AS timestamp)) f) x
 GROUP BY x.cod_item, x.mun
 ORDER BY x.cod_item, x.mun
