/* The active cost objects of the goods that 0300 lists (the company's CIAP goods with movement in
   the period and the goods they are aggregated to) whose category has an acquisition account. */
SELECT DISTINCT /*PRG# 8819*/ '0600' reg,
       to_char(COALESCE(o.data_criacao, CAST(:data_final AS timestamp)), 'DDMMYYYY') dt_alt,
       substr(o.codigo, 1, 60) cod_ccus,
       substr(trim(o.descricao), 1, 60) ccus
  FROM telva_fis.efd009_bens_0300(:codigo_empresa, :data_inicial, :data_final) b
  JOIN telva_ger.objeto_custo o ON o.id_objeto_custo = b.id_objeto_custo AND o.ativo = 1
  JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
 WHERE cat.codigo_conta_aquisicao IS NOT NULL
 ORDER BY 3
