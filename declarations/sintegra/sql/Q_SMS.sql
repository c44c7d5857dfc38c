/*PRG# 9219*/
-- Record 88, subtype SMS (Mato Grosso do Sul): the period without exits.
SELECT '88' AS campo01, 'SMS' AS campo02,
       telva_fis.campo_numero_texto(translate(COALESCE(e.cgc, ''), './-', ''), 14, '88SMS', 'CAMPO03', ' ', true) AS campo03,
       -- the registration: the layout takes up to 12 digits
       rpad(COALESCE(left(CAST(CAST(NULLIF(telva.so_numero(e.inscricao_estadual), '') AS numeric) AS varchar), 12), ''), 14) AS campo04,
       rpad('Sem movimento de saidas', 34) AS campo05,
       rpad('', 59) AS campo06
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = telva_fis.empresa_matriz_declaracao(:CODIGO_EMPRESA)
