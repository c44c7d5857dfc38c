/* The book observations as layout 011 lists them: the documents as in the later layouts; one line
   per code, with the greatest of its observations' trimmed texts without carriage returns. */
SELECT /*PRG# 8819*/ '0460' reg, t.cod_inf, max(t.txt_compl) txt_compl
  FROM (SELECT to_char(mod(d.id_observacao_livro, 1000000), 'FM000000') cod_inf, substr(replace(trim(d.descricao), chr(13), ' '), 1, 247) txt_compl
          FROM (SELECT o.id_nota_fiscal, o.id_observacao_livro, o.descricao
                FROM telva_fis.v_nota_entrada_icms v
                JOIN telva_fis.observacao_livro o ON o.id_nota_fiscal = v.id_nota_fiscal
               WHERE v.codigo_empresa = :codigo_empresa
                 AND GREATEST(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
                 AND GREATEST(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                 AND v.registro_efd IN ('C100', 'D100')
                 AND v.cod_sit NOT IN ('02', '03', '04', '05')
                 AND o.descricao IS NOT NULL
              UNION
              SELECT o.id_nota_fiscal, o.id_observacao_livro, o.descricao
                FROM telva_fis.v_nota_saida_icms v
                JOIN telva_fis.observacao_livro o ON o.id_nota_fiscal = v.id_nota_fiscal
               WHERE v.codigo_empresa = :codigo_empresa
                 AND v.data_emissao >= CAST(:data_inicial AS timestamp)
                 AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                 AND v.modelo <> '65'
                 AND v.registro_efd IN ('C100', 'D100')
                 AND v.cod_sit NOT IN ('02', '03', '04', '05')
                 AND o.descricao IS NOT NULL) d) t
 WHERE NULLIF(trim(t.txt_compl), '') IS NOT NULL
 GROUP BY t.cod_inf
 ORDER BY t.cod_inf
