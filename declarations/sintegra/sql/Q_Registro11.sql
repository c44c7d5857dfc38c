/*PRG# 9202*/
-- Record 11: the head office address and contact. A company without telephone writes twelve
-- zeros there: the record keeps the 126 characters of the layout.
SELECT '11' AS campo01,
       rpad(COALESCE(e.endereco, '') || ' ' || COALESCE(e.numero, ''), 34) AS campo02,
       '00000' AS campo03,
       rpad(COALESCE(e.identificacao_empresa, 'S/N'), 22) AS campo04,
       rpad(COALESCE(e.bairro, ' '), 15) AS campo05,
       -- the layout cuts a longer postal code to 8 and a longer telephone to its first 12
       rpad(replace(COALESCE(e.cep, ''), '-', ''), 8) AS campo06,
       rpad(COALESCE(e.diretor, 'X'), 28) AS campo07,
       lpad(left(translate(COALESCE(e.fone, ''), '-() ', ''), 12), 12, '0') AS campo08
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = telva_fis.empresa_matriz_declaracao(:CODIGO_EMPRESA)
