-- Fundersul (the road fund of Mato Grosso do Sul): the contribution that the exit documents
-- charged on the products subject to it.
--
-- Rules:
--  - Amount = the sum over the exit documents of each document's contribution, round(sum of
--    its items' VALOR_FUNDERSUL, 2) (TELVA_FIS.V_NOTA_SAIDA_ICMS), of the companies of the
--    settlement (consolidated when p_consolidar_empresa_cnpj = 1), issued from p_data_inicio to
--    the whole day p_data_fim, of documents not cancelled, denied or voided. The item's
--    VALOR_FUNDERSUL is the contribution that the invoice computed for the product (units times
--    the product's rate); a document owes its sum in cents, the figure its adjustment lines in
--    the EFD file add up to (telva_fis.efd_fundersul_itens), so the period's obligation is the
--    sum of those and not one rounding of the month's items.
--  - One item (ORIGEM 'U', AUTOMATICO 1) with the history ID_HISTORICO_FUNDERSUL of the book
--    parameters (an extra-settlement debit with EFD_GIA = 1, so the Fundersul summary shows it)
--    and CODIGO_AJUSTE_FUNDERSUL, in the settlement p_id_apuracao_parcial when not 0, else
--    p_id_apuracao_icms.
--  - Due date: the one the user gave the earlier item of the settlement, else the 10th day of
--    the month after the period.
--  - Re-running replaces the routine's own item (ORIGEM 'U', AUTOMATICO 1); no item when the
--    amount is 0.
CREATE FUNCTION pkg_apuracao_icms.apurar_fundersul(codigo_empresa numeric, p_data_inicio timestamp, p_data_fim timestamp,
                                                   p_id_apuracao_icms numeric, p_id_apuracao_parcial numeric,
                                                   p_consolidar_empresa_cnpj numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_empresa     numeric := codigo_empresa;
  v_destino     numeric := coalesce(NULLIF(p_id_apuracao_parcial, 0), p_id_apuracao_icms);
  v_param       telva_fis.parametro_livros;
  v_valor       numeric;
  v_vencimento  timestamp;
BEGIN
  PERFORM pkg_apuracao_icms.apuracao_para_calculo(v_destino);
  SELECT max(i.data_vencimento) INTO v_vencimento
    FROM telva_fis.apuracao_icms_item i
   WHERE i.id_apuracao_icms = v_destino AND i.origem = 'U' AND i.automatico = 1
     AND i.id_apuracao_icms_item_parcial IS NULL;
  DELETE FROM telva_fis.apuracao_icms_item i
   WHERE i.id_apuracao_icms = v_destino AND i.origem = 'U' AND i.automatico = 1
     AND i.id_apuracao_icms_item_parcial IS NULL;

  SELECT coalesce(sum(d.valor), 0) INTO v_valor
    FROM (SELECT round(sum(coalesce(s.valor_fundersul, 0)), 2) valor
            FROM telva_fis.v_nota_saida_icms s
           WHERE s.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(v_empresa, p_consolidar_empresa_cnpj))
             AND s.data_emissao >= date_trunc('day', p_data_inicio)
             AND s.data_emissao < date_trunc('day', p_data_fim) + INTERVAL '1 day'
             AND pkg_apuracao_icms.documento_valido(s.situacao_nfe, s.cod_sit)
             -- Items without Fundersul add nothing to their document: its index finds the others.
             AND s.valor_fundersul <> 0
           GROUP BY s.id_nota_fiscal) d;
  IF v_valor = 0 THEN
    RETURN;
  END IF;

  SELECT * INTO v_param FROM telva_fis.parametro_livros p WHERE p.codigo_empresa = v_empresa;
  IF v_param.id_historico_fundersul IS NULL THEN
    RAISE EXCEPTION 'Histórico do FUNDERSUL não informado nos Parâmetros dos Livros Fiscais da empresa %. Por favor, verifique!',
      v_empresa USING ERRCODE = 'P0001';
  END IF;

  INSERT INTO telva_fis.apuracao_icms_item
    (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, observacao,
     tipo_ajuste, origem, automatico, data_vencimento)
  VALUES
    (nextval('telva_fis.sq_apuracao_icms_item'), v_destino, v_param.id_historico_fundersul,
     v_param.codigo_ajuste_fundersul, v_valor, 'FUNDERSUL das saídas do período', 'FU', 'U', 1,
     coalesce(v_vencimento, pkg_apuracao_icms.vencimento_padrao(p_data_fim)));
END
$$;
