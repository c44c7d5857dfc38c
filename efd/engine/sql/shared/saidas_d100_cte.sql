-- The ICMS and the accounts of the query's exit transport documents v, with the company's city ce and
-- the latest CT-e t of each with the cities ci and cf of its start and end (the origin and destination
-- municipalities; without a CT-e the destination is the participant's city, the one its register
-- names, else the one of its postal code, cd); the query adds its conditions.
               sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.valor_icms_isentas, 0)) vl_nt,
               max(v.cod_cta_item) cod_cta,
               COALESCE(ci.codigo_municipio_ibge, ce.codigo_municipio_ibge) mun_orig,
               COALESCE(cf.codigo_municipio_ibge, v.codigo_municipio, cd.codigo_municipio_ibge) mun_dest
          FROM telva_fis.v_nota_saida_icms v
          JOIN telva_fin.cep cp ON cp.cep = v.cep_empresa
          JOIN telva_fin.cidade ce ON ce.id_cidade = cp.id_cidade
          LEFT JOIN telva_fin.cep pd ON pd.cep = v.cep
          LEFT JOIN telva_fin.cidade cd ON cd.id_cidade = pd.id_cidade
          -- One issued CT-e per document (the latest), so that a document stays one line.
          LEFT JOIN LATERAL (SELECT c.chave_acesso, c.id_cidade_inicio, c.id_cidade_fim
                               FROM telva_fis.cte c
                              WHERE c.sequencial_nota_saida = v.sequencial_nota
                              ORDER BY c.id_cte DESC
                              LIMIT 1) t ON true
          LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = t.id_cidade_inicio
          LEFT JOIN telva_fin.cidade cf ON cf.id_cidade = t.id_cidade_fim
