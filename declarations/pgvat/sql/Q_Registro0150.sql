/*PRG# 8819*/
SELECT DISTINCT '0150' AS reg, t.id_entidade_dest AS cod_part, t.nome_dest AS nome, t.codigo_pais_dest AS cod_pais,
       CASE WHEN t.uf_dest = 'EX' THEN ' ' WHEN t.tipo_dest = 'J' THEN t.cnpj_dest ELSE t.cpf_dest END AS cnpj,
       CASE WHEN t.uf_dest = 'EX' THEN ' ' ELSE t.inscricao_estadual_dest END AS ie,
       CASE WHEN t.uf_dest = 'EX' THEN ' ' ELSE t.uf_dest END AS uf,
       CASE WHEN t.uf_dest = 'EX' THEN ' ' ELSE t.cep END AS cep,
       CASE WHEN t.uf_dest = 'EX' THEN ' ' ELSE t.logradouro_dest END AS "END",
       CASE WHEN t.uf_dest = 'EX' THEN ' ' ELSE t.numero_dest END AS num,
       ' ' AS compl,
       CASE WHEN t.uf_dest = 'EX' THEN ' ' ELSE t.bairro_dest END AS bairro,
       CASE WHEN t.uf_dest = 'EX' THEN ' ' ELSE t.codigo_municipio_dest END AS cod_mun,
       CASE WHEN t.uf_dest = 'EX' THEN ' ' ELSE t.fone END AS fone,
       CAST(NULLIF(telva.so_numero(t.id_entidade_dest), '') AS numeric) AS ordem
  FROM telva_nfe.temp_pgvat_0150 t
 WHERE t.sessao = telva.sessao_lida()
 ORDER BY ordem, cod_part
