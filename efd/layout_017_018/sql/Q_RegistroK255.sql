/* What the third parties consumed for a K250 line: the items of the invoices returning the
   processed goods of the non-joint 'B' orders closed on its day that produced its product; per
   material. The material of a product is listed by its product; COD_INS_SUBST is the highest
   substitute the technical sheet of the product allows for the material. */
SELECT /*PRG# 8819*/ 'K255' reg,
       to_char(CAST(:data_consumo AS timestamp), 'DDMMYYYY') dt_cons,
       substr(CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN m.codigo_produto
                   ELSE 'M' || m.codigo_material END, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(e.quantidade)) qtd,
       COALESCE((SELECT max(s.codigo_produto_substituto) FROM telva_pcp.ficha_tecnica_item_sub s
                  WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = m.codigo_material), '') cod_ins_subst,
#include retornos_beneficiamento
   AND COALESCE(t.producao_conjunta, 0) = 0
   AND t.situacao <> 'C'
   AND CAST(t.data_fechamento AS date) = CAST(:data_consumo AS date)
   AND EXISTS (SELECT 1 FROM telva_pcp.item_tabela_pcp i
                WHERE i.id_tabela_pcp = t.id_tabela_pcp AND i.codigo_produto = :codigo_produto)
   AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '10')
 GROUP BY m.codigo_material, m.tipo_material, m.codigo_produto
 ORDER BY cod_item
