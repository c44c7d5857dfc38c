/* What the third parties consumed for the joint 'B' orders closed on the K300 day: the items of the
   invoices returning the processed goods, per material. */
SELECT /*PRG# 8819*/ 'K302' reg,
       substr(CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN m.codigo_produto
                   ELSE 'M' || m.codigo_material END, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(e.quantidade)) qtd,
#include retornos_beneficiamento
   AND t.producao_conjunta = 1
   AND t.situacao <> 'C'
   AND CAST(t.data_fechamento AS date) = CAST(:data_consumo AS date)
   AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '10')
 GROUP BY m.codigo_material, m.tipo_material, m.codigo_produto
 ORDER BY cod_item
