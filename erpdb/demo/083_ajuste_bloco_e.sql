-- A manual adjustment entry of the demo month with its document and additional information,
-- which block E lists as E111 with its E112 and E113: a special debit (outside the settlement's
-- balance, so the month's totals stay as 040_notas_mes.sql computes them) of 45,00 on the
-- wheat flour of entry E1, under a Sefaz process. The demo road calls the function once the
-- new month exists, before "&Apurar".
INSERT INTO telva_fis.historico_icms
  (id_historico_icms, descricao, tipo, estorno, extra_apuracao, codigo_subitem, efd_gia, codigo_ajuste)
VALUES (11, 'Débito especial - regime especial de farinha de trigo', 'D', 0, 1, '002.80', 1, 'MS050099');

INSERT INTO telva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
VALUES (150010, '55', 'Nota fiscal eletrônica', 1);

CREATE FUNCTION telva_fis.demo_ajuste_bloco_e(p_id_apuracao_icms numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_item numeric := nextval('telva_fis.sq_apuracao_icms_item');
  v_doc  numeric := nextval('telva_fis.sq_hist_icms_docs');
BEGIN
  INSERT INTO telva_fis.apuracao_icms_item
    (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, observacao, origem, automatico)
  VALUES (v_item, p_id_apuracao_icms, 11, 'MS050099', 45.00, 'Regime especial da farinha de trigo', 'M', 0);
  INSERT INTO telva_fis.historico_icms_doc
    (id_historico_icms_doc, id_apuracao_icms_item, tipo, numero_documento, id_entidade_emitente, modelo, serie,
     emissao, chave_acesso)
  SELECT v_doc, v_item, 'E', n.documento, n.id_entidade, 150010, n.serie, n.data_emissao, n.chave_acesso
    FROM telva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = 101;
  INSERT INTO telva_fis.historico_icms_doc_itens (id_doc_item, id_historico_icms_doc, codigo_material, valor_ajuste)
  VALUES (nextval('telva_fis.sq_hist_icms_doc_itens'), v_doc, 501, 45.00);
  INSERT INTO telva_fis.historico_icms_inf_adicionais
    (id_hist_icms_adicionais, id_apuracao_icms_item, numero_processo, origem_processo, descricao,
     descricao_complementar)
  VALUES (nextval('telva_fis.sq_hist_icms_inf_adicional'), v_item, '2024.0001234-5', 0,
          'Regime especial de tributação da farinha de trigo', 'Termo de acordo com a Sefaz/MS');
END
$$;
