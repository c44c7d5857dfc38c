/*PRG# 8819*/
SELECT 'Inconsistências Inscrição Estadual' AS relatorio, 'Código' AS coluna_codigo, 'Nome' AS coluna_nome,
       'Inscrição' AS coluna_detalhe, 'UF' AS coluna_uf,
       CAST(e.codigo_entidade AS text) AS codigo, e.nome, e.rg_inscricao, e.uf, 1 AS contador
  FROM telva_ven.entidade e
 WHERE e.id_entidade IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 7)
 ORDER BY e.codigo_entidade
