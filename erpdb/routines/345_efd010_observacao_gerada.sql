-- The observation that layouts 011 to 013 give an entry of C100 whose items carry a rate
-- differential of a company that writes C197 while it has no book observation of its own with a
-- text, so that its C197 lines have a C195 line to stand under and are in the file as the
-- settlement counts them: the rate-differential text under DIFALQ. No row for any other
-- document. 0460 lists and C195 writes exactly what this gives, so every code C195 names is listed.
CREATE FUNCTION telva_fis.efd010_observacao_gerada(p_id_nota_fiscal numeric, p_leiaute varchar)
RETURNS TABLE (cod_obs varchar, txt varchar)
LANGUAGE sql STABLE AS $$
  SELECT CAST('DIFALQ' AS varchar), CAST('Diferencial de alíquota do ICMS' AS varchar)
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
     AND NOT EXISTS (SELECT 1 FROM telva_fis.observacao_livro ol
                      WHERE ol.id_nota_fiscal = p_id_nota_fiscal
                        AND telva_fis.efd_observacao_com_texto(ol.descricao))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd010_observacao_gerada(numeric, varchar) TO telva_user;
