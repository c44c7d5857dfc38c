/* The book observations of the invoice under the codes that 0460 lists for their texts: the
   ordinary ones (an invoice of situations 02 to 05 or an exit of model 65 has none) and those of
   its CAT 66 adjustments (layout 017 has none). GERA_C197 marks the rows whose adjustments follow: the first
   observation of the invoice and each CAT 66 observation that a settlement took. One execution
   serves a batch of invoices, invoice by invoice. The batch's observations are selected once,
   before the join to the texts (nested under each text, their tests ran once per text). */
WITH o AS MATERIALIZED (
  SELECT ol.id_nota_fiscal, ol.id_observacao_livro, telva_nfe.efd_texto(ol.descricao) texto,
         CASE WHEN trim(ol.descricao) = 'Recolhimento da contribuição destinada ao FUNDERSUL' THEN 'MS70000002'
              WHEN ol.descricao LIKE '%Dif. Aliquota no vr de%' THEN 'MS70000001'
              ELSE 'OUTROS' END desc_complementar,
         CASE WHEN CAST(:leiaute AS varchar) <> '017' AND EXISTS (SELECT 1
                             FROM telva_nfe.nota_fiscal_ajuste a
                            WHERE a.id_nota_fiscal = ol.id_nota_fiscal
                              AND a.id_observacao_livro = ol.id_observacao_livro
                              AND a.tipo_ajuste = 'PC'
                              AND a.id_apuracao_icms IS NOT NULL)
              THEN ol.id_observacao_livro ELSE 0 END id_observacao_fiscal_ajuste
    FROM telva_fis.observacao_livro ol
   WHERE ol.id_nota_fiscal = ANY(:id_nota_fiscal)
     AND ol.descricao IS NOT NULL
     AND (EXISTS (SELECT 1
                    FROM telva_nfe.v_item_nota_fiscal i
                   WHERE i.id_nota_fiscal = ol.id_nota_fiscal
                     AND i.cod_sit NOT IN ('02', '03', '04', '05')
                     AND NOT (i.tipo_documento = 1 AND trim(i.modelo) = '65'))
          OR (CAST(:leiaute AS varchar) <> '017'
              AND EXISTS (SELECT 1
                       FROM telva_nfe.nota_fiscal_ajuste a
                      WHERE a.id_nota_fiscal = ol.id_nota_fiscal
                        AND a.id_observacao_livro = ol.id_observacao_livro
                        AND a.tipo_ajuste = 'PC')))
)
SELECT /*PRG# 8819*/ 'C195' reg,
       t.codigo cod_obs,
       t.texto txt_compl,
       o.id_nota_fiscal,
       o.id_observacao_livro,
       o.desc_complementar,
       o.id_observacao_fiscal_ajuste,
       CASE WHEN o.id_observacao_fiscal_ajuste > 0
                 OR row_number() OVER (PARTITION BY o.id_nota_fiscal
                                      ORDER BY o.id_nota_fiscal, o.desc_complementar, o.id_observacao_livro) = 1
            THEN 1 ELSE 0 END gera_c197
  FROM o
  JOIN telva_nfe.efd_texto_complementar t ON t.tipo = '0460' AND t.texto = o.texto
 ORDER BY o.id_nota_fiscal, o.desc_complementar, o.id_observacao_livro
