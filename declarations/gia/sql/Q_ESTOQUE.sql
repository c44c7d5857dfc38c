/*PRG# 9131*/
-- Mato Grosso, stock section: opening and closing stock per GIA class of the materials; a
-- class without items is 0.00 (an empty decimal element is not a number to the state's reader).
WITH itens AS (
  SELECT g.tipo AS classe, 'E' AS direcao, v.data_saida_entrada AS data,
         COALESCE(v.base_calculo_icms, 0) + COALESCE(v.base_calculo_ipi, 0) AS trib,
         COALESCE(v.valor_icms_isentas, 0) + COALESCE(v.valor_ipi_isentas, 0) AS isen,
/*GIA(I)*/ COALESCE(v.valor_icms_outras, 0) + COALESCE(v.valor_ipi_outras, 0) AS outr /*GIA(F)*/
/*GIA0210(R) COALESCE(v.valor_icms_outras, 0)
           + CASE WHEN v.data_saida_entrada >= ::data_inicial THEN COALESCE(ig.valor_ipi_outras_gia, 0)
                  ELSE COALESCE(v.valor_ipi_outras, 0) END AS outr GIA0210(R)*/
    FROM telva_fis.v_nota_entrada_icms v
    JOIN telva_mat.material mt ON mt.codigo_material = v.codigo_material
    JOIN telva_fis.classificacao_material_gia g ON g.id_familia = mt.id_familia
                                             AND (g.codigo_empresa IS NULL OR g.codigo_empresa = v.codigo_empresa)
/*GIA0210(R) LEFT JOIN telva_nfe.item_nota ig ON ig.id_item_nota = v.id_item_nota GIA0210(R)*/
   WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND v.data_saida_entrada <= :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
  UNION ALL
  SELECT g.tipo, 'S', v.data_emissao, -COALESCE(v.base_calculo_icms, 0), -COALESCE(v.valor_icms_isentas, 0),
         -COALESCE(v.valor_icms_outras, 0)
    FROM telva_fis.v_nota_saida_icms v
    JOIN telva_mat.material mt ON mt.codigo_material = v.codigo_material
    JOIN telva_fis.classificacao_material_gia g ON g.id_familia = mt.id_familia
                                             AND (g.codigo_empresa IS NULL OR g.codigo_empresa = v.codigo_empresa)
   WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND v.data_emissao <= :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
), m AS (
  SELECT classe,
         sum(CASE WHEN data < :data_inicial THEN trib ELSE 0 END) AS ini_trib,
         sum(CASE WHEN data < :data_inicial THEN isen ELSE 0 END) AS ini_isen,
         sum(CASE WHEN data < :data_inicial THEN outr ELSE 0 END) AS ini_outr,
         sum(CASE WHEN data >= :data_inicial THEN trib ELSE 0 END) AS per_trib,
         sum(CASE WHEN data >= :data_inicial THEN isen ELSE 0 END) AS per_isen,
         sum(CASE WHEN data >= :data_inicial THEN outr ELSE 0 END) AS per_outr
    FROM itens GROUP BY classe
)
SELECT ' <ESTOQUE>' AS campo_00,
       '  <INICIAL>' AS campo_01,
       '   <valrMateriaPrimaTributada>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PR' THEN m.ini_trib END), 0), 'ESTOQUE/INICIAL', 'valrMateriaPrimaTributada') || '</valrMateriaPrimaTributada>' AS campo_02,
       '   <valrMateriaPrimaIsenta>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PR' THEN m.ini_isen END), 0), 'ESTOQUE/INICIAL', 'valrMateriaPrimaIsenta') || '</valrMateriaPrimaIsenta>' AS campo_03,
       '   <valrMateriaPrimaOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PR' THEN m.ini_outr END), 0), 'ESTOQUE/INICIAL', 'valrMateriaPrimaOutras') || '</valrMateriaPrimaOutras>' AS campo_04,
       '   <valrMercadoriaTributada>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'ME' THEN m.ini_trib END), 0), 'ESTOQUE/INICIAL', 'valrMercadoriaTributada') || '</valrMercadoriaTributada>' AS campo_05,
       '   <valrMercadoriaIsenta>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'ME' THEN m.ini_isen END), 0), 'ESTOQUE/INICIAL', 'valrMercadoriaIsenta') || '</valrMercadoriaIsenta>' AS campo_06,
       '   <valrMercadoriaOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'ME' THEN m.ini_outr END), 0), 'ESTOQUE/INICIAL', 'valrMercadoriaOutras') || '</valrMercadoriaOutras>' AS campo_07,
       '   <valrProdutosAcabadosTributada>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PA' THEN m.ini_trib END), 0), 'ESTOQUE/INICIAL', 'valrProdutosAcabadosTributada') || '</valrProdutosAcabadosTributada>' AS campo_08,
       '   <valrProdutosAcabadosIsenta>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PA' THEN m.ini_isen END), 0), 'ESTOQUE/INICIAL', 'valrProdutosAcabadosIsenta') || '</valrProdutosAcabadosIsenta>' AS campo_09,
       '   <valrProdutosAcabadosOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PA' THEN m.ini_outr END), 0), 'ESTOQUE/INICIAL', 'valrProdutosAcabadosOutras') || '</valrProdutosAcabadosOutras>' AS campo_10,
       '   <valrProdutosElaboracaoTributada>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PE' THEN m.ini_trib END), 0), 'ESTOQUE/INICIAL', 'valrProdutosElaboracaoTributada') || '</valrProdutosElaboracaoTributada>' AS campo_11,
       '   <valrProdutosElaboracaoIsenta>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PE' THEN m.ini_isen END), 0), 'ESTOQUE/INICIAL', 'valrProdutosElaboracaoIsenta') || '</valrProdutosElaboracaoIsenta>' AS campo_12,
       '   <valrProdutosElaboracaoOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PE' THEN m.ini_outr END), 0), 'ESTOQUE/INICIAL', 'valrProdutosElaboracaoOutras') || '</valrProdutosElaboracaoOutras>' AS campo_13,
       '   <valrMaterialConsumoOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'MC' THEN m.ini_outr END), 0), 'ESTOQUE/INICIAL', 'valrMaterialConsumoOutras') || '</valrMaterialConsumoOutras>' AS campo_14,
       '   <valrBensAtivoOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'BA' THEN m.ini_outr END), 0), 'ESTOQUE/INICIAL', 'valrBensAtivoOutras') || '</valrBensAtivoOutras>' AS campo_15,
       '   <valrEstoqueTerceirosOutras>0</valrEstoqueTerceirosOutras>' AS campo_16,
       '  </INICIAL>' AS campo_17,
       '  <FINAL>' AS campo_18,
       '   <valrMateriaPrimaTributada>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PR' THEN m.ini_trib + m.per_trib END), 0), 'ESTOQUE/FINAL', 'valrMateriaPrimaTributada') || '</valrMateriaPrimaTributada>' AS campo_19,
       '   <valrMateriaPrimaIsenta>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PR' THEN m.ini_isen + m.per_isen END), 0), 'ESTOQUE/FINAL', 'valrMateriaPrimaIsenta') || '</valrMateriaPrimaIsenta>' AS campo_20,
       '   <valrMateriaPrimaOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PR' THEN m.ini_outr + m.per_outr END), 0), 'ESTOQUE/FINAL', 'valrMateriaPrimaOutras') || '</valrMateriaPrimaOutras>' AS campo_21,
       '   <valrMercadoriaTributada>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'ME' THEN m.ini_trib + m.per_trib END), 0), 'ESTOQUE/FINAL', 'valrMercadoriaTributada') || '</valrMercadoriaTributada>' AS campo_22,
       '   <valrMercadoriaIsenta>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'ME' THEN m.ini_isen + m.per_isen END), 0), 'ESTOQUE/FINAL', 'valrMercadoriaIsenta') || '</valrMercadoriaIsenta>' AS campo_23,
       '   <valrMercadoriaOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'ME' THEN m.ini_outr + m.per_outr END), 0), 'ESTOQUE/FINAL', 'valrMercadoriaOutras') || '</valrMercadoriaOutras>' AS campo_24,
       '   <valrProdutosAcabadosTributada>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PA' THEN m.ini_trib + m.per_trib END), 0), 'ESTOQUE/FINAL', 'valrProdutosAcabadosTributada') || '</valrProdutosAcabadosTributada>' AS campo_25,
       '   <valrProdutosAcabadosIsenta>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PA' THEN m.ini_isen + m.per_isen END), 0), 'ESTOQUE/FINAL', 'valrProdutosAcabadosIsenta') || '</valrProdutosAcabadosIsenta>' AS campo_26,
       '   <valrProdutosAcabadosOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PA' THEN m.ini_outr + m.per_outr END), 0), 'ESTOQUE/FINAL', 'valrProdutosAcabadosOutras') || '</valrProdutosAcabadosOutras>' AS campo_27,
       '   <valrProdutosElaboracaoTributada>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PE' THEN m.ini_trib + m.per_trib END), 0), 'ESTOQUE/FINAL', 'valrProdutosElaboracaoTributada') || '</valrProdutosElaboracaoTributada>' AS campo_28,
       '   <valrProdutosElaboracaoIsenta>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PE' THEN m.ini_isen + m.per_isen END), 0), 'ESTOQUE/FINAL', 'valrProdutosElaboracaoIsenta') || '</valrProdutosElaboracaoIsenta>' AS campo_29,
       '   <valrProdutosElaboracaoOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'PE' THEN m.ini_outr + m.per_outr END), 0), 'ESTOQUE/FINAL', 'valrProdutosElaboracaoOutras') || '</valrProdutosElaboracaoOutras>' AS campo_30,
       '   <valrMaterialConsumoOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'MC' THEN m.ini_outr + m.per_outr END), 0), 'ESTOQUE/FINAL', 'valrMaterialConsumoOutras') || '</valrMaterialConsumoOutras>' AS campo_31,
       '   <valrBensAtivoOutras>' || telva_fis.gia_decimal(COALESCE(sum(CASE WHEN m.classe = 'BA' THEN m.ini_outr + m.per_outr END), 0), 'ESTOQUE/FINAL', 'valrBensAtivoOutras') || '</valrBensAtivoOutras>' AS campo_32,
       '   <valrEstoqueTerceirosOutras>0</valrEstoqueTerceirosOutras>' AS campo_33,
       '  </FINAL>' AS campo_34,
       ' </ESTOQUE>' AS campo_35
  FROM m
