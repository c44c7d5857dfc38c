/* The informant's registrations as tax substitute in the states of the file's documents of the
   period with ICMS-ST (entries it issued and exits): the registration kept for that state in
   telva_fis.substituto_tributario, without dots; one row per state. A company's own state has no
   0015 line. */
SELECT DISTINCT ON (d.uf) /*PRG# 8819*/
       d.uf uf_st,
       replace(st.inscricao_estadual, '.', '') id_st
  FROM telva_fis.efd002_004_itens_bloco0(:data_inicial, :data_final) d
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = d.codigo_empresa
  JOIN telva_fis.substituto_tributario st ON st.uf = d.uf AND st.codigo_empresa = d.codigo_empresa
 WHERE d.aliquota_icms_st > 0
   AND (d.tipo_documento = 1 OR d.emitente = 0)
   AND d.uf <> emp.uf
 ORDER BY d.uf, st.codigo_empresa
