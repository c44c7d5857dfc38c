/* The informant's registrations as tax substitute in the states of its documents of the period
   with ICMS-ST (entries it issued, dated by the later of entry and issue; exits by issue): the
   registration kept for that state in telva_fis.substituto_tributario, without dots (the field
   holds digits only); one row per state. Its own state has no 0015 line. */
SELECT DISTINCT ON (d.uf) /*PRG# 8819*/
       d.uf uf_st,
       replace(st.inscricao_estadual, '.', '') id_st
  FROM telva_fis.efd009_itens_bloco0(:codigo_empresa, :data_inicial, :data_final, 'G') d
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = d.codigo_empresa
  JOIN telva_fis.substituto_tributario st ON st.uf = d.uf AND st.codigo_empresa = d.codigo_empresa
 WHERE d.aliquota_icms_st > 0
   AND (d.tipo_documento = 1 OR d.emitente = 0)
   AND d.uf <> emp.uf
 ORDER BY d.uf
