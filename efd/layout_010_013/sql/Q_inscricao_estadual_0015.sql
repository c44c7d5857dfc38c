/* The registrations of the company as tax substitute in the states of the documents of the period
   with ICMS-ST (entries it did not issue, by the later of entry and issue date; exits by issue
   date): the company's own row of telva_fis.substituto_tributario for that state, without dots;
   one row per state. The company's own state is no substitute's: it has no 0015 line. Layouts
   005 to 007 take the entries whoever issued them. */
SELECT DISTINCT ON (d.uf_st) /*PRG# 8819*/ d.uf_st, d.id_st, d.tipo_dest, d.id_entidade, d.origem
  FROM (SELECT v.uf uf_st, replace(st.inscricao_estadual, '.', '') id_st, v.tipo_entidade tipo_dest, v.id_entidade,
               v.origem
          FROM telva_fis.v_nota_entrada_icms v
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = v.codigo_empresa
          JOIN telva_fis.substituto_tributario st ON st.codigo_empresa = v.codigo_empresa AND st.uf = v.uf
         WHERE v.codigo_empresa = :codigo_empresa
           AND GREATEST(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
           AND GREATEST(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.aliquota_icms_st > 0
           AND (CAST(:leiaute AS varchar) <= '007' OR v.emitente = 0)
           AND v.uf <> emp.uf
        UNION
        SELECT v.uf, replace(st.inscricao_estadual, '.', ''), v.tipo_entidade, v.id_entidade, v.origem
          FROM telva_fis.v_nota_saida_icms v
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = v.codigo_empresa
          JOIN telva_fis.substituto_tributario st ON st.codigo_empresa = v.codigo_empresa AND st.uf = v.uf
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_emissao >= CAST(:data_inicial AS timestamp)
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.aliquota_icms_st > 0
           AND v.uf <> emp.uf) d
 ORDER BY d.uf_st, d.id_st
