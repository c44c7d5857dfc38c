/* The company's CIAP goods with movement in the period and the goods they are aggregated to
   (telva_fis.efd009_bens_0300), ordered by code. */
SELECT /*PRG# 8819*/ '0300' reg,
       substr(b.codigo_bem, 1, 15) cod_ind_bem,
       CASE WHEN a.id_bem IS NOT NULL THEN '2' ELSE '1' END ident_merc,
       substr(trim(b.descricao), 1, 60) descr_item,
       COALESCE(substr(pr.codigo_bem, 1, 15), '') cod_prnc,
       COALESCE(cc.classificacao, '') cod_cta,
       '48' nr_parc,
       b.id_bem
  FROM telva_fis.efd009_bens_0300(:codigo_empresa, :data_inicial, :data_final) b
  LEFT JOIN telva_fis.bem_agregado a ON a.id_bem = b.id_bem
  LEFT JOIN telva_fis.bem pr ON pr.id_bem = a.id_bem_principal
  LEFT JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
  LEFT JOIN telva_fis.conta_contabil cc ON cc.codigo_conta_contabil = cat.codigo_conta_aquisicao
 ORDER BY 2
