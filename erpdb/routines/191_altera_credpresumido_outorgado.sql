-- The bulk change of the presumed (or granted) credit columns of the invoice items that the
-- calling session listed under scratch-list key 99. Each flag chooses a column; an empty code
-- or a zero number clears it. With p_atualiza_base_valor 1 the base becomes the item's ICMS
-- base and the value base x rate / 100, rounded to cents. Reads the session's own list only
-- (TELVA.CLAUSULA_IN is per session). Runs in the caller's transaction.
CREATE OR REPLACE PROCEDURE pkg_apuracao_icms.altera_credpresumido_outorgado(
  p_atualiza_cod_ajuste_doc numeric, p_cod_ajuste_doc varchar,
  p_atualiza_cod_ajuste_apura numeric, p_cod_ajuste_apuracao varchar,
  p_atualiza_historico numeric, p_codigo_historico numeric,
  p_atualiza_aliquota numeric, p_aliquota numeric,
  p_atualiza_base_valor numeric, tipo varchar)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE telva_nfe.item_nota i
     SET cod_ajuste_credito_presumido = CASE WHEN p_atualiza_cod_ajuste_doc = 1
                                             THEN NULLIF(p_cod_ajuste_doc, '') ELSE i.cod_ajuste_credito_presumido END,
         cod_ajuste_presumido_apuracao = CASE WHEN p_atualiza_cod_ajuste_apura = 1
                                              THEN NULLIF(p_cod_ajuste_apuracao, '') ELSE i.cod_ajuste_presumido_apuracao END,
         id_historico_cred_presumido = CASE WHEN p_atualiza_historico = 1
                                            THEN NULLIF(p_codigo_historico, 0) ELSE i.id_historico_cred_presumido END,
         aliquota_credito_presumido = CASE WHEN p_atualiza_aliquota = 1
                                           THEN NULLIF(p_aliquota, 0) ELSE i.aliquota_credito_presumido END
   WHERE i.id_item_nota IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 99)
     AND EXISTS (SELECT 1 FROM telva_nfe.nota_fiscal n
                  WHERE n.id_nota_fiscal = i.id_nota_fiscal
                    AND n.tipo_documento = CASE tipo WHEN 'S' THEN 1 ELSE 0 END);
  IF p_atualiza_base_valor = 1 THEN
    UPDATE telva_nfe.item_nota i
       SET base_credito_presumido = CASE WHEN COALESCE(i.aliquota_credito_presumido, 0) = 0 THEN NULL
                                         ELSE COALESCE(i.base_calculo_icms, 0) END,
           valor_credito_presumido = CASE WHEN COALESCE(i.aliquota_credito_presumido, 0) = 0 THEN NULL
                                          ELSE round(COALESCE(i.base_calculo_icms, 0)
                                                     * i.aliquota_credito_presumido / 100, 2) END
     WHERE i.id_item_nota IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 99)
       AND EXISTS (SELECT 1 FROM telva_nfe.nota_fiscal n
                    WHERE n.id_nota_fiscal = i.id_nota_fiscal
                      AND n.tipo_documento = CASE tipo WHEN 'S' THEN 1 ELSE 0 END);
  END IF;
END
$$;
GRANT EXECUTE ON PROCEDURE pkg_apuracao_icms.altera_credpresumido_outorgado TO telva_user;
