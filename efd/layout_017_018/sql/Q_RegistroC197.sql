/* The adjustments from the invoice under its C195 line. An ordinary observation (parameter 0)
   gets those of the invoice: rate differential, Fundersul, presumed credit (when the settlement
   asks for it), exempted ICMS; a CAT 66 observation only its own CAT 66 adjustments. One line
   per code, text, item and rate, with the amounts of its items summed, so that two equal items
   are two amounts and not one line the union keeps once (the Fundersul in the cents of the
   invoice's own sum, telva_fis.efd_fundersul_itens). The items of the invoice are read
   once, from the tables the fiscal document views join. One execution serves the observations
   of a batch of invoices: the parameters are arrays, each observation an invoice and its key
   (0 for an ordinary one), and the rows come observation by observation. */
WITH chaves AS (
  SELECT DISTINCT k.id_nota_fiscal, k.id_observacao_livro
    FROM unnest(CAST(:id_nota_fiscal AS numeric[]), CAST(:id_observacao_livro AS numeric[]))
         k (id_nota_fiscal, id_observacao_livro)
),
itens AS (
  -- the columns read below only: a whole item row is wide, and the batch's items are many
  SELECT k.id_observacao_livro chave_observacao, i.id_nota_fiscal, i.id_item_nota, i.codigo_material, i.codigo_produto,
         i.diferencial_aliquota_icms, i.cod_ajuste_difal, i.base_calculo_icms_diferencial, i.aliquota_icms_diferencial,
         i.valor_icms_diferencial, i.base_credito_presumido, i.aliquota_credito_presumido, i.valor_credito_presumido,
         i.cod_ajuste_credito_presumido, i.cod_ajuste_icms_desonerado, i.base_desoneracao_icms,
         i.aliquota_desoneracao_icms, i.valor_desoneracao_icms,
         n.tipo_documento, n.data_emissao, n.codigo_empresa, n.categoria,
         COALESCE(NULLIF(n.cod_sit, ''), CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                                            ELSE '00' END) NOT IN ('02', '03', '04', '05') valida,
         NOT EXISTS (SELECT 1 FROM telva_nfe.nota_fiscal_ajuste x
                      WHERE x.id_observacao_livro = k.id_observacao_livro AND x.tipo_ajuste = 'PC') da_nota
    FROM chaves k
    JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = k.id_nota_fiscal
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
   WHERE n.situacao <> 'D')
SELECT /*PRG# 8819*/ 'C197' reg, a.cod_aj, a.descr_compl_aj, a.cod_item, a.vl_bc_icms, a.aliq_icms, a.vl_icms, a.vl_outros,
       a.id_nota_fiscal, a.id_observacao_livro
  FROM (
    -- Rate differential of entry items: ICMS of the document unless the company routes it to
    -- other values (an empty option reads as 'I').
    SELECT substr(COALESCE(NULLIF(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), 1, 10) cod_aj,
           ' ' descr_compl_aj,
           telva_fis.efd_codigo_item(e.codigo_material, e.codigo_produto) cod_item,  -- as 0200 lists it
           replace(telva_fis.efd_mascara(sum(trunc(COALESCE(e.base_calculo_icms_diferencial, 0), 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
           replace(telva_fis.efd_mascara(trunc(COALESCE(e.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
           replace(telva_fis.efd_mascara(sum(CASE WHEN COALESCE(CAST(emp.cons_dif_aliquota_c197 AS varchar), 'I') = 'I'
                                    THEN trunc(COALESCE(e.valor_icms_diferencial, 0), 2) ELSE 0 END),
                           'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
           replace(telva_fis.efd_mascara(sum(CASE WHEN emp.cons_dif_aliquota_c197 = 'O'
                                    THEN trunc(COALESCE(e.valor_icms_diferencial, 0), 2) ELSE 0 END),
                           'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_outros,
           e.id_nota_fiscal, e.chave_observacao id_observacao_livro
      FROM itens e
      JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
      LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
     WHERE e.tipo_documento = 0
       AND emp.gerar_registro_c197 = 1
       AND e.valida
       AND e.diferencial_aliquota_icms > 0
       AND COALESCE(NULLIF(e.cod_ajuste_difal, ''), NULLIF(c.codigo_ajuste_dif_aliquota, '')) IS NOT NULL
       AND e.da_nota
     GROUP BY 1, 3, 5, e.id_nota_fiscal, e.chave_observacao
    UNION
    -- Fundersul of exit items: the invoice's contribution rounded once, shared out over its
    -- items so that the lines add up to what the settlement counts for the invoice.
    SELECT 'MS70000002', ' ', f.cod_item,
           '0,00', '0,00', replace(telva_fis.efd_mascara(sum(f.valor), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), '0,00',
           s.id_nota_fiscal, s.chave_observacao
      FROM chaves k
      CROSS JOIN LATERAL telva_fis.efd_fundersul_itens(k.id_nota_fiscal) f
      JOIN itens s ON s.id_item_nota = f.id_item_nota AND s.chave_observacao = k.id_observacao_livro
     WHERE s.tipo_documento = 1
       AND s.data_emissao >= TIMESTAMP '2019-03-01'
       AND s.da_nota
     GROUP BY 3, s.id_nota_fiscal, s.chave_observacao
    UNION
    -- Presumed credit of entry items.
    SELECT substr(COALESCE(NULLIF(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), 1, 10), 'CRÉDITO PRESUMIDO', ' ',
           replace(telva_fis.efd_mascara(trunc(sum(e.base_credito_presumido), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(e.aliquota_credito_presumido, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(e.valor_credito_presumido), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), '0,00',
           e.id_nota_fiscal, e.chave_observacao
      FROM itens e
      LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
     WHERE e.tipo_documento = 0
       AND (SELECT COALESCE(a.gera_registro_c197, 0) FROM telva_fis.apuracao_icms a
             WHERE a.id_apuracao_icms = :id_apuracao_icms) = 1
       AND e.valida
       AND e.aliquota_credito_presumido > 0
       AND e.valor_credito_presumido > 0
       AND COALESCE(NULLIF(e.cod_ajuste_difal, ''), NULLIF(c.codigo_ajuste_dif_aliquota, '')) IS NOT NULL
       AND e.da_nota
     GROUP BY COALESCE(NULLIF(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), e.aliquota_credito_presumido,
              e.id_nota_fiscal, e.chave_observacao
    UNION
    -- Presumed credit of exit items.
    SELECT substr(s.cod_ajuste_credito_presumido, 1, 10), 'CRÉDITO PRESUMIDO', ' ',
           replace(telva_fis.efd_mascara(trunc(sum(s.base_credito_presumido), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(s.aliquota_credito_presumido, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(s.valor_credito_presumido), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), '0,00',
           s.id_nota_fiscal, s.chave_observacao
      FROM itens s
     WHERE s.tipo_documento = 1
       AND (SELECT COALESCE(a.gera_registro_c197, 0) FROM telva_fis.apuracao_icms a
             WHERE a.id_apuracao_icms = :id_apuracao_icms) = 1
       AND s.data_emissao >= TIMESTAMP '2019-03-01'
       AND s.aliquota_credito_presumido > 0
       AND s.valor_credito_presumido > 0
       AND s.da_nota
     GROUP BY s.cod_ajuste_credito_presumido, s.aliquota_credito_presumido, s.id_nota_fiscal, s.chave_observacao
    UNION
    -- Exempted ICMS of entry items.
#include ajuste_c197_icms_desonerado
     WHERE s.tipo_documento = 0
       AND emp.gerar_registro_c197 = 1
       AND s.valida
       AND NULLIF(s.cod_ajuste_icms_desonerado, '') IS NOT NULL
       AND s.aliquota_desoneracao_icms > 0
       AND s.valor_desoneracao_icms > 0
       AND s.da_nota
     GROUP BY s.cod_ajuste_icms_desonerado, s.aliquota_desoneracao_icms, s.id_nota_fiscal, s.chave_observacao
    UNION
    -- Exempted ICMS of exit items.
#include ajuste_c197_icms_desonerado
     WHERE s.tipo_documento = 1
       -- Layout 017 reports the relief on exits whatever the C197 option of the company.
       AND (emp.gerar_registro_c197 = 1 OR CAST(:leiaute AS varchar) = '017')
       AND s.data_emissao >= TIMESTAMP '2019-03-01'
       AND s.aliquota_desoneracao_icms > 0
       AND s.valor_desoneracao_icms > 0
       AND s.da_nota
     GROUP BY s.cod_ajuste_icms_desonerado, s.aliquota_desoneracao_icms, s.id_nota_fiscal, s.chave_observacao
    UNION
    -- CAT 66 adjustments of the observation that a settlement took.
    SELECT substr(x.cod_ajuste, 1, 10), COALESCE(NULLIF(x.decricao, ''), ' '), ' ',
           replace(telva_fis.efd_mascara(trunc(sum(COALESCE(x.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(COALESCE(x.aliquota_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(COALESCE(x.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(COALESCE(x.outros_valores, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           k.id_nota_fiscal, k.id_observacao_livro
      FROM chaves k
      JOIN telva_nfe.nota_fiscal_ajuste x ON x.id_nota_fiscal = k.id_nota_fiscal
                                         AND x.id_observacao_livro = k.id_observacao_livro
     WHERE x.tipo_ajuste = 'PC'
       AND x.id_apuracao_icms IS NOT NULL
       AND CAST(:leiaute AS varchar) <> '017'
     GROUP BY x.cod_ajuste, x.decricao, k.id_nota_fiscal, k.id_observacao_livro) a
 ORDER BY a.id_nota_fiscal, a.id_observacao_livro, a.cod_aj, a.cod_item, a.descr_compl_aj, a.vl_icms
