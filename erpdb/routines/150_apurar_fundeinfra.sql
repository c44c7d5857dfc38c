-- Fundeinfra (the infrastructure fund of Goiás): a contribution on the exits whose order
-- category the company set up for it.
--
-- Rules:
--  - Only for a company whose sales parameters (TELVA_VEN.PARAMETROS) have
--    GERAR_CONTRIBUICAO_FUNDEINFRA = 1 and RECOLHIMENTO_FUNDEINFRA 'A' (paid through the
--    settlement); otherwise the routine only removes an earlier Fundeinfra item.
--  - The exit items (TELVA_FIS.V_NOTA_SAIDA_ICMS) of the company itself (the settlement summary
--    looks for the documents of that company), issued from p_data_inicio to the whole day
--    p_data_fim, of documents not cancelled, denied or voided, whose order category (CATEGORIA)
--    has an EFD adjustment (TELVA_VEN.CATEGORIA_AJUSTES_EFD) of the company's state with
--    FINALIDADE 'FI'.
--  - Per history and adjustment code of those adjustments: one item (ORIGEM 'I', AUTOMATICO 1)
--    of value round(sum(VALOR_CONTABIL * PERCENTUAL / 100), 2), CODIGO_AJUSTE =
--    CODIGO_AJUSTE_DOC_FISCAL, in the settlement p_id_apuracao_parcial when not 0, else
--    p_id_apuracao_icms.
--  - Due date: p_data_vencimento as given (the date the user typed), else the due date of the
--    earlier item of the same history and code, else CALCULA_VENCIMENTO_FUNDEINFRA.
--  - Re-running replaces the routine's own items (ORIGEM 'I', AUTOMATICO 1, not a copy of a
--    partial's item); items of value 0 are not made.
CREATE FUNCTION pkg_apuracao_icms.apurar_fundeinfra(codigo_empresa numeric, p_data_inicio timestamp, p_data_fim timestamp,
                                                    p_id_apuracao_icms numeric, p_id_apuracao_parcial numeric,
                                                    p_data_vencimento timestamp)
RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_empresa  numeric := codigo_empresa;
  v_destino  numeric := coalesce(NULLIF(p_id_apuracao_parcial, 0), p_id_apuracao_icms);
  v_paga     boolean;
BEGIN
  PERFORM pkg_apuracao_icms.apuracao_para_calculo(v_destino);
  SELECT coalesce(p.gerar_contribuicao_fundeinfra, 0) = 1 AND p.recolhimento_fundeinfra = 'A' INTO v_paga
    FROM telva_ven.parametros p WHERE p.codigo_empresa = v_empresa;

  -- One statement: the earlier items are removed and their due dates read for the new ones.
  WITH apagados AS (
    DELETE FROM telva_fis.apuracao_icms_item i
     WHERE i.id_apuracao_icms = v_destino AND i.origem = 'I' AND i.automatico = 1
       AND i.id_apuracao_icms_item_parcial IS NULL
    RETURNING i.id_historico_icms, i.codigo_ajuste, i.data_vencimento),
  anterior AS (
    SELECT a.id_historico_icms, a.codigo_ajuste, max(a.data_vencimento) AS data_vencimento
      FROM apagados a GROUP BY a.id_historico_icms, a.codigo_ajuste),
  fundo AS (
    SELECT c.id_historico_icms, c.codigo_ajuste_doc_fiscal AS codigo_ajuste,
           round(sum(coalesce(s.valor_contabil, 0) * c.percentual / 100), 2) AS valor
      FROM telva_fis.v_nota_saida_icms s
      JOIN telva_ven.categoria_ajustes_efd c
        ON c.sequencial_categoria_pedido = s.categoria
       AND c.uf = s.uf_empresa
       AND c.finalidade = 'FI'
     WHERE s.codigo_empresa = v_empresa
       AND s.data_emissao >= date_trunc('day', p_data_inicio)
       AND s.data_emissao < date_trunc('day', p_data_fim) + INTERVAL '1 day'
       AND pkg_apuracao_icms.documento_valido(s.situacao_nfe, s.cod_sit)
     GROUP BY c.id_historico_icms, c.codigo_ajuste_doc_fiscal)
  INSERT INTO telva_fis.apuracao_icms_item
    (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, observacao,
     tipo_ajuste, origem, automatico, data_vencimento)
  SELECT nextval('telva_fis.sq_apuracao_icms_item'), v_destino, f.id_historico_icms, f.codigo_ajuste, f.valor,
         'FUNDEINFRA das saídas do período', 'FI', 'I', 1,
         coalesce(p_data_vencimento, ant.data_vencimento,
                  pkg_apuracao_icms.calcula_vencimento_fundeinfra(v_empresa, p_data_fim))
    FROM fundo f
    LEFT JOIN anterior ant ON ant.id_historico_icms = f.id_historico_icms AND ant.codigo_ajuste = f.codigo_ajuste
   WHERE v_paga IS TRUE AND f.valor <> 0;
END
$$;
