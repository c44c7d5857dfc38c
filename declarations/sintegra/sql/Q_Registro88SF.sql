/*PRG# 9221*/
-- Record 88, subtype SF (Mato Grosso do Sul): the software house, from the installation settings.
SELECT '88' AS campo01, 'SF' AS campo02,
       rpad(COALESCE(c.nome_software_house, ''), 35) AS campo03,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(c.cnpj_software_house), ''), 14, '88SF', 'CAMPO04') AS campo04,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(c.cpf_tecnico_software_house), ''), 11, '88SF', 'CAMPO05') AS campo05,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(c.fone_software_house), ''), 11, '88SF', 'CAMPO06') AS campo06,
       rpad(COALESCE(c.email_software_house, ''), 50) AS campo07,
       '1' AS campo08
  FROM dual
  LEFT JOIN telva.config_telva c ON true
