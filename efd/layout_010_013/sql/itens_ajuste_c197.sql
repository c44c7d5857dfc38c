-- The items C197 names (each under a C195, of the document's own book observation or of the one
-- the file generates): entries of C100 with a rate differential from layout 011, when the company
-- writes C197, and, in layout 013, exits of C100 issued from March 2019 with Fundersul. 0200
-- lists them and 0190 their units.
SELECT 5 fonte, e.codigo_produto, e.codigo_material, e.descricao, e.unidade_medida, e.ncm, e.aliquota_icms
#include entradas_difal_c197
   AND CAST(:leiaute AS varchar) <> '010'
UNION ALL
SELECT 6, v.codigo_produto, v.codigo_material, v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
  FROM telva_fis.v_nota_saida_icms v
 WHERE CAST(:leiaute AS varchar) = '013'
   AND v.codigo_empresa = :codigo_empresa
   AND v.data_emissao >= CAST(:data_inicial AS timestamp)
   AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
   AND v.data_emissao >= TIMESTAMP '2019-03-01'
   AND v.registro_efd = 'C100'
   AND trim(v.modelo) <> '65'
   AND v.cod_sit NOT IN ('02', '03', '04', '05')
   AND v.valor_fundersul > 0
