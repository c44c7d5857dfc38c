/*PRG# 8819*/
-- The exits of the period by their date of issue, from the run's items (Q_Itens_Periodo).
WITH notas AS (SELECT n.* FROM pg_temp.pgvat_itens n WHERE n.tipo_documento = 1)
#include documentos_bloco_5
SELECT '5400' AS reg, d.dt_emissao, d.tip_doc, d.ser, d.num_doc, d.cod_remetente, d.dt_es AS dt_s,
       d.vl_doc, d.vl_bc_icms, d.vl_icms,
       CASE WHEN d.tip_doc IN ('31')
                 AND (CAST(:data_inicial AS date) >= DATE '2012-04-01' OR d.emitente = 0)
            THEN COALESCE(d.chave_acesso, '') ELSE '' END AS chave_acesso,
       d.id_nota_fiscal
  FROM campos d
 ORDER BY d.id_nota_fiscal
