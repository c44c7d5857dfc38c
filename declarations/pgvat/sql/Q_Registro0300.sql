/*PRG# 8819*/
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
itens AS (
  -- The entries and exits of the period, from the run's items (Q_Itens_Periodo): exits of C400
  -- too. A row per item code, CFOP and side, with its first document and item, so that the
  -- choice below sorts those rows and not the month's items.
  SELECT n.codigo_produto, n.codigo_material, trim(n.cfop) AS cfop, CAST(n.tipo_documento AS integer) AS fonte,
         min(ARRAY[n.id_nota_fiscal, n.numero_item]) AS primeiro
    FROM pg_temp.pgvat_itens n
   WHERE n.tipo_documento = 1 OR n.registro_efd <> 'C400'
   GROUP BY n.codigo_produto, n.codigo_material, trim(n.cfop), n.tipo_documento
  UNION ALL
  -- The items of the exports shipped in the period (bill of lading dated in it) whose exit
  -- documents were issued in the period and are not cancelled.
  SELECT n.codigo_produto, n.codigo_material, trim(n.cfop), 2, ARRAY[n.id_nota_fiscal, n.numero_item]
    FROM telva_ven.invoice x
    JOIN telva_ven.container c ON c.id_invoice = x.id_invoice
    JOIN telva_ven.pedido p ON p.sequencial_pedido = c.sequencial_pedido AND p.situacao = 'F'
    JOIN telva_mat.nota_saida s ON s.sequencial_pedido = p.sequencial_pedido
    JOIN telva_fis.v_nota_saida_icms n ON n.id_nota_fiscal = s.id_nota_fiscal
   WHERE CAST(x.data_bl AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
     AND n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND CAST(n.data_emissao AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
     AND n.cod_sit NOT IN ('02', '03', '04', '05')
  UNION ALL
  -- The items of the entry notes of the fixed assets whose CIAP credit has an instalment in the
  -- period, unless written off within it.
  SELECT n.codigo_produto, n.codigo_material, trim(n.cfop), 3, ARRAY[n.id_nota_fiscal, n.numero_item]
    FROM telva_fis.bem b
    JOIN telva_fis.v_nota_entrada_icms n ON n.id_item_nota = b.id_item_nota
   WHERE b.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND (b.data_baixa IS NULL OR CAST(b.data_baixa AS date) NOT BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap cc
                  WHERE cc.id_bem = b.id_bem
                    AND CAST(cc.data_movimento AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))),
codigos AS (
  SELECT CASE WHEN COALESCE(trim(i.codigo_produto), '') <> '' THEN regexp_replace(trim(i.codigo_produto), '^M', '99')
              ELSE '99' || CAST(i.codigo_material AS text) END AS cod_merc, i.*
    FROM itens i),
-- Of an item code's rows, that of the lowest CFOP; among those the first of its sources, in the
-- order above, by document and item, so that the same month always gives the same line. The
-- texts are made for the chosen rows only, from their items, so that the month's rows are
-- sorted by their keys alone.
escolhidos AS (
  SELECT DISTINCT ON (c.cod_merc) c.cod_merc, c.cfop, c.primeiro[1] AS id_nota_fiscal, c.primeiro[2] AS numero_item
    FROM codigos c
   WHERE c.cod_merc IS NOT NULL
   ORDER BY c.cod_merc, c.cfop, c.fonte, c.primeiro)
SELECT '0300' AS reg, c.cod_merc,
       CASE WHEN c.cfop IN ('2356', '1356', '3356', '1306', '2306') THEN ''
            ELSE substr(replace(replace(COALESCE(NULLIF(telva.so_numero(COALESCE(i.ncm, '')), ''),
                                                 'I' || CAST(i.codigo_material AS text),
                                                 'I' || telva.tira_acento(COALESCE(i.descricao, ''))), '.', ''), ' ', ''), 1, 8)
       END AS cod_ncm,
       CASE WHEN c.cfop IN ('2356', '1356', '3356') THEN 'SERVIÇO DE TRANSPORTE'
            WHEN c.cfop IN ('1306', '2306') THEN 'SERVIÇO DE COMUNICAÇÃO'
            ELSE substr(translate(telva.tira_acento(COALESCE(i.descricao, '')), E'\r\n\t', ''), 1, 250) END AS descricao,
       CASE WHEN c.cfop IN ('2356', '1356', '3356', '1306', '2306') THEN '' ELSE substr(telva.retira_espacos(COALESCE(i.unidade_medida, '')), 1, 6) END AS unidade
  FROM escolhidos c
  JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = c.id_nota_fiscal AND i.numero_item = c.numero_item
 ORDER BY c.cod_merc
