/* The book observations as layout 011 lists them: the documents as in the later layouts; one line
   per code, with the greatest of its observations' trimmed texts, line breaks as blanks; a blank
   text is no observation. Besides, the rate-differential text the file generates for the entries
   whose adjustments have no observation of their own to stand under (DIFALQ), which C195 names
   for them. */
WITH documentos AS (
  SELECT v.id_nota_fiscal
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND GREATEST(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
     AND GREATEST(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd IN ('C100', 'D100')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
  UNION
  SELECT v.id_nota_fiscal
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.modelo <> '65'
     AND v.registro_efd IN ('C100', 'D100')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
)
SELECT /*PRG# 8819*/ '0460' reg, t.cod_inf, max(t.txt_compl) txt_compl
  FROM (SELECT to_char(mod(o.id_observacao_livro, 1000000), 'FM000000') cod_inf,
               substr(trim(translate(o.descricao, E'\r\n', '  ')), 1, 247) txt_compl
          FROM documentos d
          JOIN telva_fis.observacao_livro o ON o.id_nota_fiscal = d.id_nota_fiscal
         WHERE telva_fis.efd_observacao_com_texto(o.descricao)
        UNION ALL
        SELECT g.cod_obs, g.txt
          FROM documentos d
         CROSS JOIN LATERAL telva_fis.efd010_observacao_gerada(d.id_nota_fiscal, CAST(:leiaute AS varchar)) g) t
 GROUP BY t.cod_inf
 ORDER BY t.cod_inf
