/* The offal a K230 group consumed: per raw-material product slaughtered in its range whose group
   is that of the produced product, the heads times the produced quantity over the production
   weight of that group in the range (the quantity mask rounds it), dated by the latest yield day
   (from 016 not before the range's start); ordered by that date as text, then the item. */
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(CASE WHEN CAST(:leiaute AS varchar) >= '016'
                    THEN greatest(x.data_producao, CAST(:data_inicial AS timestamp))
                    ELSE x.data_producao END, 'DDMMYYYY') dt_saida,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(x.cabecas * CAST(:peso_produzido AS numeric) / x.peso_producao) qtd,
       '' cod_ins_subst,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM telva_pcp.efd014_miudos_bloco_k(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                       CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                                       CAST(:codigo_produto AS varchar), 0) x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 ORDER BY dt_saida, cod_item
