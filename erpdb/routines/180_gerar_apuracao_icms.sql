-- Own ICMS of the period: the automatic adjustment entries that the settlement's options ask
-- for. The totals themselves are the summary's (debits and credits of the documents plus the
-- entries), which the closing stores in the settlement row; this routine writes no total.
--
-- Rules (the settlement p_id_apuracao_parcial when not 0, else p_id_apuracao_icms, and its
-- options; documents of the companies of the settlement, consolidated when
-- p_consolidar_empresa_cnpj = 1; exits by issue date, entries by entry date, from p_data_inicio to
-- the whole day p_data_final; documents not cancelled, denied or voided; options null read as 0):
--  - SAIDA_CREDITO_REGISTRO_E110 = 1: the presumed or granted credit of the exit items
--    (VALOR_CREDITO_PRESUMIDO > 0 with a history ID_HISTORICO_CRED_PRESUMIDO) becomes one entry
--    per history and COD_AJUSTE_PRESUMIDO_APURACAO, of value round(sum, 2) and that code, in
--    the kind of its history (an "Outros Créditos" history, C/0).
--  - DEVOLUCAO_SAIDA_DEBITO_E110 = 1 and the settlement's ID_HISTORICO_ICMS set: the presumed
--    credit carried by the entry items returning such exits (CFOPs of
--    PKG_APURACAO_ICMS.CFOP_DEVOLUCAO_VENDA) is given back as "Outros Débitos": one entry per
--    code, with that history and its CODIGO_AJUSTE, else the item's COD_AJUSTE_PRESUMIDO_APURACAO.
--  - Entries are AUTOMATICO 1, TIPO_AJUSTE 'CP', ORIGEM empty. Re-running replaces them; the
--    user's entries (AUTOMATICO 0), the fund entries (ORIGEM 'F', 'U', 'I') and the copies of a
--    partial's entries stay.
CREATE FUNCTION pkg_apuracao_icms.gerar_apuracao_icms(p_codigo_empresa numeric, p_data_inicio timestamp,
                                                      p_data_final timestamp, p_id_apuracao_icms numeric,
                                                      p_id_apuracao_parcial numeric, p_consolidar_empresa_cnpj numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_destino numeric := coalesce(NULLIF(p_id_apuracao_parcial, 0), p_id_apuracao_icms);
  a         telva_fis.apuracao_icms;
BEGIN
  a := pkg_apuracao_icms.apuracao_para_calculo(v_destino);
  DELETE FROM telva_fis.apuracao_icms_item i
   WHERE i.id_apuracao_icms = v_destino AND i.automatico = 1 AND coalesce(NULLIF(i.origem, ''), 'M') = 'M'
     AND i.id_apuracao_icms_item_parcial IS NULL;

  IF coalesce(a.saida_credito_registro_e110, 0) = 1 THEN
    INSERT INTO telva_fis.apuracao_icms_item
      (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, observacao,
       tipo_ajuste, origem, automatico)
    SELECT nextval('telva_fis.sq_apuracao_icms_item'), v_destino, c.id_historico_icms, c.codigo_ajuste, c.valor,
           'Crédito presumido das saídas do período', 'CP', NULL, 1
      FROM (SELECT s.id_historico_cred_presumido AS id_historico_icms,
                   s.cod_ajuste_presumido_apuracao AS codigo_ajuste,
                   round(sum(s.valor_credito_presumido), 2) AS valor
              FROM telva_fis.v_nota_saida_icms s
             WHERE s.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, p_consolidar_empresa_cnpj))
               AND s.data_emissao >= date_trunc('day', p_data_inicio)
               AND s.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'
               AND pkg_apuracao_icms.documento_valido(s.situacao_nfe, s.cod_sit)
               -- The plain column (a null is no credit either), so that the benefit's index serves.
               AND s.valor_credito_presumido > 0
               AND s.id_historico_cred_presumido IS NOT NULL
             GROUP BY s.id_historico_cred_presumido, s.cod_ajuste_presumido_apuracao
             ORDER BY 1, 2) c
     WHERE c.valor <> 0;
  END IF;

  IF coalesce(a.devolucao_saida_debito_e110, 0) = 1 AND a.id_historico_icms IS NOT NULL THEN
    INSERT INTO telva_fis.apuracao_icms_item
      (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, observacao,
       tipo_ajuste, origem, automatico)
    SELECT nextval('telva_fis.sq_apuracao_icms_item'), v_destino, a.id_historico_icms, d.codigo_ajuste, d.valor,
           'Devolução de saídas com crédito presumido', 'CP', NULL, 1
      FROM (SELECT coalesce(NULLIF(h.codigo_ajuste, ''), e.cod_ajuste_presumido_apuracao) AS codigo_ajuste,
                   round(sum(e.valor_credito_presumido), 2) AS valor
              FROM telva_fis.v_nota_entrada_icms e
              JOIN telva_fis.historico_icms h ON h.id_historico_icms = a.id_historico_icms
             WHERE e.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, p_consolidar_empresa_cnpj))
               AND e.data_saida_entrada >= date_trunc('day', p_data_inicio)
               AND e.data_saida_entrada < date_trunc('day', p_data_final) + INTERVAL '1 day'
               AND pkg_apuracao_icms.documento_valido(e.situacao_nfe, e.cod_sit)
               AND pkg_apuracao_icms.cfop_devolucao_venda(e.cfop)
               AND e.valor_credito_presumido > 0
             GROUP BY 1
             ORDER BY 1) d
     WHERE d.valor <> 0;
  END IF;
END
$$;
