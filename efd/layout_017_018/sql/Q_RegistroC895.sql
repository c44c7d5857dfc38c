/* The observations of the day: book observations of the CF-e of the model issued that day, one
   per text, under the codes that 0460 lists. */
SELECT /*PRG# 8819*/ 'C895' reg, t.codigo cod_obs, t.texto txt_compl
  FROM (SELECT telva_nfe.efd_texto(ol.descricao) texto, max(ol.id_observacao_livro) id_observacao_livro
          FROM telva_fis.observacao_livro ol
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = ol.id_nota_fiscal
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa
         WHERE n.codigo_empresa IN (
#include empresas_do_arquivo_018
         )
           AND n.tipo_documento = 1
           AND n.situacao <> 'D'
           AND n.registro_efd = 'C800'
           AND trim(n.modelo) = :cod_mod
           AND n.data_emissao >= :data_emissao
           AND n.data_emissao < CAST(:data_emissao AS timestamp) + INTERVAL '1 day'
           AND COALESCE(NULLIF(emp.perfil_efd, ''), 'B') IN ('B', 'C')
           AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G', 'I')
           AND COALESCE(NULLIF(n.cod_sit, ''), '00') NOT IN ('02', '03', '04', '05')
           AND ol.descricao IS NOT NULL
         GROUP BY telva_nfe.efd_texto(ol.descricao)) o
  JOIN telva_nfe.efd_texto_complementar t ON t.tipo = '0460' AND t.texto = o.texto
 ORDER BY o.id_observacao_livro
