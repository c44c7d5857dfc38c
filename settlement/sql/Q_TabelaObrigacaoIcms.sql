SELECT t.codigo_obrigacao, t.descricao,
       '(' || t.codigo_obrigacao || ') - ' || t.descricao AS descricao_obrigacao,
       t.id_tabela_obrigacao_icms
  FROM telva_fis.tabela_obrigacao_icms t
 ORDER BY t.codigo_obrigacao, t.descricao
