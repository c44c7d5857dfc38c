-- The observation that layouts 011 to 013 give a goods document (C100) whose adjustments (C197)
-- would have no C195 line to stand under, because it has no book observation of its own with a
-- text, so that they are in the file as the settlement counts them:
--   entries  from layout 011, items with a rate differential of a company that writes C197: the
--            rate-differential text under DIFALQ;
--   exits    in layout 013, items with Fundersul issued from March 2019 (those C197 writes, as
--            the closing counts them): the Fundersul text under FUNDER.
-- No row for any other document. 0460 lists and C195 writes exactly what this gives, so every
-- code C195 names is listed.
CREATE FUNCTION telva_fis.efd010_observacao_gerada(p_id_nota_fiscal numeric, p_leiaute varchar)
RETURNS TABLE (cod_obs varchar, txt varchar)
LANGUAGE sql STABLE AS $$
  SELECT g.cod_obs, g.txt
    FROM (SELECT CAST('DIFALQ' AS varchar) cod_obs, CAST('Diferencial de alíquota do ICMS' AS varchar) txt
           WHERE p_leiaute >= '011'
             AND EXISTS (SELECT 1
                           FROM telva_fis.v_nota_entrada_icms e
                           JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
                           JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
                          WHERE e.id_nota_fiscal = p_id_nota_fiscal
                            AND e.registro_efd = 'C100'
                            AND e.diferencial_aliquota_icms > 0
                            AND e.cod_sit NOT IN ('02', '03', '04', '05')
                            AND emp.gerar_registro_c197 = 1)
          UNION ALL
          SELECT CAST('FUNDER' AS varchar), CAST('Recolhimento da contribuição destinada ao FUNDERSUL' AS varchar)
           WHERE p_leiaute = '013'
             AND EXISTS (SELECT 1
                           FROM telva_fis.v_nota_saida_icms s
                          WHERE s.id_nota_fiscal = p_id_nota_fiscal
                            AND s.registro_efd = 'C100'
                            AND trim(s.modelo) <> '65'
                            AND s.valor_fundersul > 0
                            AND s.cod_sit NOT IN ('02', '03', '04', '05')
                            AND s.data_emissao >= TIMESTAMP '2019-03-01')) g
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.observacao_livro ol
                      WHERE ol.id_nota_fiscal = p_id_nota_fiscal
                        AND telva_fis.efd_observacao_com_texto(ol.descricao))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd010_observacao_gerada(numeric, varchar) TO telva_user;
