/* The book observations of the documents of the period (entries by the later of entry and issue
   date; exits by issue date, not NFC-e) of C100 and D100, not cancelled, denied or voided, under the
   last six digits of the observation's key: one line per code, with the greatest of its texts,
   without line breaks; a blank text is no observation. Besides, the texts the file generates for
   the documents whose adjustments have no observation of their own to stand under (DIFALQ,
   FUNDER: telva_fis.efd010_observacao_gerada), which C195 names for them: each code once when
   one document of the period has it. The documents are those with items (the item views' rows),
   read from the documents themselves; the generated texts are looked for among the few items
   that carry a rate differential or a Fundersul, through their indexes, rather than document by
   document. */
WITH documentos AS (
  SELECT n.id_nota_fiscal, n.tipo_documento
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa = :codigo_empresa
     AND n.situacao <> 'D'
     AND n.registro_efd IN ('C100', 'D100')
     AND ((n.tipo_documento = 0
           AND GREATEST(n.data_saida_entrada, n.data_emissao) >= CAST(:data_inicial AS timestamp)
           AND GREATEST(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
          OR (n.tipo_documento = 1
              AND n.data_emissao >= CAST(:data_inicial AS timestamp)
              AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
              AND n.modelo <> '65'))
     -- the situation as the item views give it
     AND COALESCE(NULLIF(n.cod_sit, ''),
                  CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                       ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
         NOT IN ('02', '03', '04', '05')
     -- from layout 012 D100 leaves out the documents of a company without a known postal code
     AND EXISTS (SELECT 1 FROM telva_fis.empresa e WHERE e.codigo_empresa = n.codigo_empresa
                    AND (n.registro_efd <> 'D100' OR CAST(:leiaute AS varchar) < '012'
                         OR telva_fis.efd_cep_com_cidade(e.cep)))
     AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
),
-- the documents without a book observation of their own with a text
sem_observacao AS (
  SELECT d.id_nota_fiscal, d.tipo_documento
    FROM documentos d
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.observacao_livro ol
                      WHERE ol.id_nota_fiscal = d.id_nota_fiscal
                        AND telva_fis.efd_observacao_com_texto(ol.descricao))
)
SELECT /*PRG# 8819*/ '0460' reg, t.cod_inf, max(t.txt) txt_compl
  FROM (SELECT to_char(mod(o.id_observacao_livro, 1000000), 'FM000000') cod_inf,
               substr(trim(translate(o.descricao, E'\r\n', '  ')), 1, 247) txt
          FROM documentos d
          JOIN telva_fis.observacao_livro o ON o.id_nota_fiscal = d.id_nota_fiscal
         WHERE telva_fis.efd_observacao_com_texto(o.descricao)
        UNION ALL
        -- an entry with items of a rate differential of a company that writes C197 (layout 011 on)
        SELECT CAST('DIFALQ' AS varchar), CAST('Diferencial de alíquota do ICMS' AS varchar)
         WHERE CAST(:leiaute AS varchar) >= '011'
           AND EXISTS (SELECT 1
                         FROM telva_nfe.item_nota i
                         JOIN sem_observacao d ON d.id_nota_fiscal = i.id_nota_fiscal AND d.tipo_documento = 0
                         JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
                         JOIN telva_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa
                         JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.categoria
                        WHERE i.diferencial_aliquota_icms > 0
                          AND n.registro_efd = 'C100'
                          AND emp.gerar_registro_c197 = 1)
        UNION ALL
        -- an exit with items of Fundersul issued from March 2019 (layout 013)
        SELECT CAST('FUNDER' AS varchar), CAST('Recolhimento da contribuição destinada ao FUNDERSUL' AS varchar)
         WHERE CAST(:leiaute AS varchar) = '013'
           AND EXISTS (SELECT 1
                         FROM telva_nfe.item_nota i
                         JOIN sem_observacao d ON d.id_nota_fiscal = i.id_nota_fiscal AND d.tipo_documento = 1
                         JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
                        WHERE i.valor_fundersul > 0
                          AND n.registro_efd = 'C100'
                          AND trim(n.modelo) <> '65'
                          AND n.data_emissao >= TIMESTAMP '2019-03-01')) t
 GROUP BY t.cod_inf
 ORDER BY t.cod_inf
