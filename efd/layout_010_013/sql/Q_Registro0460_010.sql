/* The book observations as layout 010 lists them: one line per code, with the greatest of its
   observations' trimmed texts, line breaks as blanks; a blank text is no observation. The exits
   are those C195 writes the observations of: from layout 010, not NFC-e (layouts 005 to 007, whose
   guide has no NFC-e, read this list too and write every exit's). */
SELECT /*PRG# 8819*/ '0460' reg, to_char(mod(d.id_observacao_livro, 1000000), 'FM000000') cod_inf,
       max(substr(trim(translate(d.descricao, E'\r\n', '  ')), 1, 247)) txt_compl
  FROM (SELECT o.id_nota_fiscal, o.id_observacao_livro, o.descricao
            FROM telva_fis.v_nota_entrada_icms v
            JOIN telva_fis.observacao_livro o ON o.id_nota_fiscal = v.id_nota_fiscal
           WHERE v.codigo_empresa = :codigo_empresa
             AND GREATEST(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
             AND GREATEST(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
             AND v.registro_efd IN ('C100', 'D100')
             AND v.cod_sit NOT IN ('02', '03', '04', '05')
             AND telva_fis.efd_observacao_com_texto(o.descricao)
          UNION
          SELECT o.id_nota_fiscal, o.id_observacao_livro, o.descricao
            FROM telva_fis.v_nota_saida_icms v
            JOIN telva_fis.observacao_livro o ON o.id_nota_fiscal = v.id_nota_fiscal
           WHERE v.codigo_empresa = :codigo_empresa
             AND v.data_emissao >= CAST(:data_inicial AS timestamp)
             AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
             AND (CAST(:leiaute AS varchar) < '010' OR trim(v.modelo) <> '65')
             AND v.registro_efd IN ('C100', 'D100')
             AND v.cod_sit NOT IN ('02', '03', '04', '05')
             AND telva_fis.efd_observacao_com_texto(o.descricao)) d
 GROUP BY to_char(mod(d.id_observacao_livro, 1000000), 'FM000000')
 ORDER BY 2
