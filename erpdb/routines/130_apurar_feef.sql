-- FEEF (the state fund of fiscal balance): a share of the tax benefit that a company with
-- incentives enjoyed in the period, paid outside the settlement.
--
-- Rules:
--  - Only for a company whose book parameters (TELVA_FIS.PARAMETRO_LIVROS) have
--    CONTRIBUINTE_FEEF = 1; otherwise the routine only removes an earlier FEEF item.
--  - Benefit = VALOR_CREDITO_PRESUMIDO + VALOR_DESONERACAO_ICMS (nulls as 0) of the exit items
--    (TELVA_FIS.V_NOTA_SAIDA_ICMS) of the companies of the settlement (consolidated by CNPJ and
--    state registration when p_consolidar_empresa_cnpj = 1), issued from p_data_inicio to the
--    whole day p_data_fim, of documents not cancelled, denied or voided.
--  - FEEF = round(benefit * PERCENTUAL_FEEF / 100, 2), PERCENTUAL_FEEF 10 when null.
--  - One item (ORIGEM 'F', AUTOMATICO 1) with the history ID_HISTORICO_FEEF (an extra-settlement
--    debit: TIPO 'D', ESTORNO 0, EXTRA_APURACAO 1) and CODIGO_AJUSTE_FEEF, in the settlement
--    p_id_apuracao_parcial when it is not 0 (a partial settlement), else p_id_apuracao_icms.
--  - Re-running replaces the routine's own item (ORIGEM 'F' and AUTOMATICO 1); entries the user
--    made, FEEF ones included, and the copies of a partial's items stay. No item when the FEEF
--    is 0.
CREATE FUNCTION pkg_apuracao_icms.apurar_feef(codigo_empresa numeric, p_data_inicio timestamp, p_data_fim timestamp,
                                              p_id_apuracao_icms numeric, p_id_apuracao_parcial numeric,
                                              p_consolidar_empresa_cnpj numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_empresa  numeric := codigo_empresa;
  v_destino  numeric := coalesce(NULLIF(p_id_apuracao_parcial, 0), p_id_apuracao_icms);
  v_param    telva_fis.parametro_livros;
  v_beneficio numeric;
  v_valor    numeric;
BEGIN
  PERFORM pkg_apuracao_icms.apuracao_para_calculo(v_destino);
  DELETE FROM telva_fis.apuracao_icms_item i
   WHERE i.id_apuracao_icms = v_destino AND i.origem = 'F' AND i.automatico = 1
     AND i.id_apuracao_icms_item_parcial IS NULL;

  SELECT * INTO v_param FROM telva_fis.parametro_livros p WHERE p.codigo_empresa = v_empresa;
  IF coalesce(v_param.contribuinte_feef, 0) <> 1 THEN
    RETURN;
  END IF;

  SELECT coalesce(sum(coalesce(s.valor_credito_presumido, 0) + coalesce(s.valor_desoneracao_icms, 0)), 0)
    INTO v_beneficio
    FROM telva_fis.v_nota_saida_icms s
   WHERE s.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(v_empresa, p_consolidar_empresa_cnpj))
     AND s.data_emissao >= date_trunc('day', p_data_inicio)
     AND s.data_emissao < date_trunc('day', p_data_fim) + INTERVAL '1 day'
     AND pkg_apuracao_icms.documento_valido(s.situacao_nfe, s.cod_sit)
     -- Items without a benefit add nothing: the benefit's index finds the others.
     AND (s.valor_credito_presumido <> 0 OR s.valor_desoneracao_icms <> 0);

  v_valor := round(v_beneficio * coalesce(v_param.percentual_feef, 10) / 100, 2);
  IF v_valor = 0 THEN
    RETURN;
  END IF;
  IF v_param.id_historico_feef IS NULL THEN
    RAISE EXCEPTION 'Histórico do FEEF não informado nos Parâmetros dos Livros Fiscais da empresa %. Por favor, verifique!',
      v_empresa USING ERRCODE = 'P0001';
  END IF;

  INSERT INTO telva_fis.apuracao_icms_item
    (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, observacao,
     tipo_ajuste, origem, automatico)
  VALUES
    (nextval('telva_fis.sq_apuracao_icms_item'), v_destino, v_param.id_historico_feef, v_param.codigo_ajuste_feef,
     v_valor,
     'FEEF ' || trim(to_char(coalesce(v_param.percentual_feef, 10), 'FM990.00')) || '% sobre benefício de '
       || trim(to_char(round(v_beneficio, 2), 'FM999999999990.00')),
     'FE', 'F', 1);
END
$$;
