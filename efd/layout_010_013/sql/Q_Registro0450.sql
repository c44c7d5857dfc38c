/* The observations of the documents of the period (entries by entry date; exits by issue date,
   not NFC-e) of C100, C500, D100 and D500, not cancelled, denied or voided: one line per document
   and text, under the last six digits of the document's key. */
SELECT /*PRG# 8819*/ '0450' reg, to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') cod_inf,
       substr(trim(d.observacoes), 1, 247) txt
  -- the documents themselves, those with an item (the rows of the item views), each once
  FROM (SELECT n.id_nota_fiscal, n.observacoes
          FROM telva_nfe.nota_fiscal n
         CROSS JOIN LATERAL (SELECT CAST(COALESCE(NULLIF(n.cod_sit, ''),
                                                  CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                                       ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
                                         AS varchar(2)) cod_sit) s
         WHERE n.codigo_empresa = :codigo_empresa
           AND n.tipo_documento = 0
           AND n.situacao <> 'D'
           AND n.data_saida_entrada >= CAST(:data_inicial AS timestamp)
           AND n.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND n.registro_efd IN ('C100', 'C500', 'D100', 'D500')
           AND s.cod_sit NOT IN ('02', '03', '04', '05')
           AND NULLIF(trim(n.observacoes), '') IS NOT NULL
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
        UNION
        SELECT n.id_nota_fiscal, n.observacoes
          FROM telva_nfe.nota_fiscal n
         CROSS JOIN LATERAL (SELECT CAST(COALESCE(NULLIF(n.cod_sit, ''),
                                                  CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                                       ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
                                         AS varchar(2)) cod_sit) s
         WHERE n.codigo_empresa = :codigo_empresa
           AND n.tipo_documento = 1
           AND n.situacao <> 'D'
           AND n.data_emissao >= CAST(:data_inicial AS timestamp)
           AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND n.modelo <> '65'
           AND n.registro_efd IN ('C100', 'C500', 'D100', 'D500')
           AND s.cod_sit NOT IN ('02', '03', '04', '05')
           AND NULLIF(trim(n.observacoes), '') IS NOT NULL
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)) d
 ORDER BY d.id_nota_fiscal, 3
