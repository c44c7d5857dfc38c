-- The fiscal document views: one row per document item, the document's, participant's and
-- company's columns repeated on every item row. ID_NOTA_FISCAL names a document in both views.
-- Documents still being typed (SITUACAO 'D') are not in the books and are left out;
-- cancelled, denied and voided ones stay in, each reader filters by SITUACAO_NFE or COD_SIT.
--
-- Who reads what (keep these columns when a view changes):
--  - settlement summaries, own ICMS/IPI: VALOR_ICMS, VLR_IPI_ITEM by DATA_EMISSAO (exits) and
--    DATA_SAIDA_ENTRADA (entries), CODIGO_EMPRESA; DIFAL: VALOR_ICMS_DIFERENCIAL,
--    DIFERENCIAL_ALIQUOTA_ICMS, COD_AJUSTE_DIFAL; ST per state: UF, ALIQUOTA_ICMS_ST,
--    BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, UF_ST, EMITENTE; DIFAL/FCP of exits:
--    VLR_ICMS_INTER_UF_DESTINO_TOT, VLR_COMBATE_POBREZA_TOT, CONSUMIDOR_FINAL; funds:
--    VALOR_FUNDERSUL, CFOP, CST_ICMS.
--  - invoice-item pages: MODELO, COD_SIT, REGISTRO_EFD, ESPECIE, SERIE, DOCUMENTO, DATA_EMISSAO,
--    DATA_SAIDA_ENTRADA, CATEGORIA, SITUACAO, FORMA_EMISSAO, the participant (CPF_CNPJ,
--    RG_INSCRICAO, RAZAO_SOCIAL, CODIGO_MUNICIPIO, UF, TIPO_PESSOA, SUFRAMA,
--    DATA_VALIDADE_SUFRAMA, SIMPLES_NACIONAL), the product (NCM, CODIGO_PRODUTO, DESCRICAO,
--    QUANTIDADE, UNIDADE_MEDIDA, VALOR_UNITARIO, VALOR_DESCONTO, TOTAL_ITEM, VALOR_CONTABIL,
--    DESPESAS_ACESSORIAS), CFOP, ICMS (CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
--    ALIQUOTA_REDUCAO_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS), IPI (CST_IPI,
--    BASE_CALCULO_IPI, ALIQUOTA_IPI, VLR_IPI_ITEM, VALOR_IPI_ISENTAS, VALOR_IPI_OUTRAS), ST
--    (BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, ALIQUOTA_REDUCAO_ST, VALOR_ICMS_ST), DIFAL
--    (BASE_CALCULO_ICMS_UF_DESTINO, ALIQUOTA_ICMS_INTER, ALIQ_ICMS_INTERNA_UF_DESTINO,
--    ALIQ_INT_REDUCAO_DEST_DIFAL, VR_ICMS_INTER_UF_REM_TOT, VLR_ICMS_INTER_UF_DESTINO_TOT,
--    VLR_COMBATE_POBREZA_TOT, DIFERENCIAL_ALIQUOTA_ICMS, VALOR_DIFAL), CONSUMIDOR_FINAL,
--    DESCRICAO_CONSUMIDOR_FINAL, presumed credit (BASE_, ALIQUOTA_, VALOR_CREDITO_PRESUMIDO,
--    COD_AJUSTE_CREDITO_PRESUMIDO, ID_HISTORICO_CRED_PRESUMIDO, DESCRICAO_HIST_CRED_PRESUMIDO,
--    COD_AJUSTE_PRESUMIDO_APURACAO, GERA_ESTORNO_DEBITO_INDEVIDO, VALOR_ESTORNO_DEBITO_INDEVIDO),
--    exempted ICMS (BASE_DESONERACAO_ICMS, VALOR_DESONERACAO_ICMS, DESONERACAO_VALOR_ICMS,
--    ALIQUOTA_DESONERACAO_ICMS, ALIQ_DESONERACAO_ICMS, ALIQ_DESONERACAO_REDUCAO_ICMS,
--    MOTIVO_DESONERACAO_ICMS, COD_AJUSTE_ICMS_DESONERADO), CONFERIDO_ICMS, COD_CTA_ITEM,
--    ID_ITEM_NOTA, SEQUENCIAL_NOTA, CODIGO_MATERIAL.
--  - EFD block C/D (C100-C197, C400-C490, C500-C595, C800-C890, D100-D197, D500-D590), block 0
--    participants (0150) and 0015, E110/E116 DIFAL, E200 ST, E510, G130, 1100-1110, every
--    layout: ID_NOTA_FISCAL, ID_ITEM_NOTA, NUMERO_ITEM, SEQUENCIAL_NOTA, CODIGO_EMPRESA,
--    REGISTRO_EFD, TIPO_DOCUMENTO, EMITENTE, COD_PART, ID_ENTIDADE, CODIGO_CLIENTE, MODELO,
--    COD_SIT, SITUACAO_NFE, SERIE, DOCUMENTO, CHAVE_ACESSO, DATA_EMISSAO, DATA_SAIDA_ENTRADA,
--    VALOR_TOTAL, TOTAL_PRODUTOS, TOTAL_ITEM, ORIGEM, FORMA_PAGAMENTO, MODALIDADE_FRETE,
--    VALOR_DESCONTO, VALOR_FRETE, VALOR_SEGURO, DESPESAS_ACESSORIAS, the ICMS, ST, IPI, PIS and
--    COFINS columns, VALOR_CONTABIL, VALOR_REDUCAO_BASE_CALCULO, UF, UF_EMPRESA, CNPJ_EMPRESA,
--    RAMO_ATIVIDADE, PLACA, UF_PLACA, IND_PERFIL (C500, D500), CODIGO_MUNICIPIO (C500),
--    CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, COD_OBS, OBSERVACOES, CATEGORIA,
--    SUB_OPERACAO_CATEGORIA ('exp' export), GERAREGISTROITEM, IND_MOV, IMPORTACAO, TIPO_DI,
--    NUMERO_DI, NUMERO_ACDRAW, POSSUI_REGIME_ESPECIAL, CODIGO_FORMA_EMISSAO (2 and 5:
--    contingency), CODIGO_PRODUTO, UNIDADE_MEDIDA, QUANTIDADE, VALOR_FUNDERSUL, CPF_CNPJ,
--    TIPO_ENTIDADE, RG_INSCRICAO, CODIGO_GIA.
--  - Sintegra: TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, UF, ESPECIE, SERIE, MODELO, DOCUMENTO,
--    CFOP, CST_ICMS, ALIQUOTA_ICMS, SITUACAO_NFE, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS,
--    VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, VLR_IPI_ITEM,
--    VALOR_IPI_ISENTAS, VALOR_IPI_OUTRAS, INCIDE_IPI, ISENTA_VALOR_CONTABIL, CODIGO_PRODUTO,
--    CODIGO_PRODUTO_GRF, QUANTIDADE, TOTAL_ITEM, VALOR_DESCONTO, DESPESAS_ACESSORIAS,
--    VALOR_FRETE, OPERACAO_CATEGORIA, REGISTRO_50 ... REGISTRO_88_GRF, TIPO_REGISTRO_54, _75,
--    _76, _77, _88, CNPJ_EMPRESA, INSCRICAO_EMPRESA, TIPO_PESSOA_EMPRESA, UF_EMPRESA,
--    INSCRICAO_PRODUTOR, NCM, VALOR_UNITARIO.
--  - GIA, DIME, DMA, DIEF, PGVAT: CFOP, UF, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS,
--    VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, VALOR_ICMS_ST, VALOR_ICMS_ST_TOTAL, VLR_IPI_ITEM,
--    VALOR_IPI_OUTRAS, TIPO_NATUREZA, OPERACAO_CATEGORIA, OPERACAO_ST_DIEF, CODIGO_MUNICIPIO,
--    CODIGO_MUNICIPIO_IBGE, CODIGO_GIA, ORIGEM ('FE'), CEP, ISENTA_VALOR_CONTABIL.

-- Kept a plain join (no grouping, no window) so that the readers' filters on company and date
-- reach the tables' indexes; document totals are sub-selects, computed only when read.
CREATE VIEW telva_nfe.v_item_nota_fiscal AS
SELECT
  n.id_nota_fiscal,
  i.id_item_nota,
  i.numero_item,
  n.sequencial_nota,
  i.sequencial_item,
  n.sequencial_pedido,
  n.codigo_empresa,
  n.tipo_documento,
  n.emitente,
  n.registro_efd,
  n.modelo,
  n.especie,
  n.serie,
  n.documento,
  n.chave_acesso,
  -- The EFD situation follows the electronic state unless the document states its own.
  COALESCE(NULLIF(n.cod_sit, ''),
           CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)::varchar(2) AS cod_sit,
  n.situacao,
  n.situacao_nfe,
  n.codigo_forma_emissao,
  (CASE n.codigo_forma_emissao
     WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência FS' WHEN 3 THEN 'Contingência SCAN'
     WHEN 4 THEN 'Contingência DPEC' WHEN 5 THEN 'Contingência FS-DA'
     WHEN 6 THEN 'Contingência SVC-AN' WHEN 7 THEN 'Contingência SVC-RS'
     WHEN 9 THEN 'Contingência off-line NFC-e' END)::varchar(30) AS forma_emissao,
  n.id_param_nfe_contingencia,
  n.data_autorizacao,
  n.data_emissao,
  n.data_saida_entrada,
  -- Participant.
  n.id_entidade,
  n.id_entidade::varchar(60) AS cod_part,
  p.codigo_entidade,
  COALESCE(n.uf, p.uf)::varchar(2) AS uf,
  p.nome AS razao_social,
  p.nome_fantasia,
  p.tipo_entidade,
  p.tipo_entidade AS tipo_pessoa,
  p.cpf_cnpj,
  p.rg_inscricao,
  p.inscricao_produtor,
  p.inscricao_municipal,
  p.suframa,
  p.data_validade_suframa,
  p.simples_nacional,
  p.endereco,
  p.numero,
  p.complemento,
  p.bairro,
  p.cep,
  p.fone,
  p.e_mail,
  pc.codigo_municipio_ibge AS codigo_municipio,
  pc.codigo_municipio_ibge,
  pc.codigo_gia,
  pp.codigo_bacen AS cod_pais,
  pp.codigo_bacen,
  -- Company.
  e.uf AS uf_empresa,
  e.cgc AS cnpj_empresa,
  e.inscricao_estadual AS inscricao_empresa,
  e.tipo_pessoa AS tipo_pessoa_empresa,
  e.cep AS cep_empresa,
  e.ramo_atividade,
  COALESCE(NULLIF(e.perfil_efd, ''), 'B')::varchar(1) AS ind_perfil,
  -- Operation.
  n.codigo_natureza_operacao,
  n.categoria,
  n.operacao_categoria,
  n.sub_operacao_categoria,
  n.tipo_natureza,
  n.origem,
  n.finalidade,
  n.nota_complemento,
  n.consumidor_final,
  (CASE WHEN n.consumidor_final = 1 THEN 'Sim' ELSE 'Não' END)::varchar(3) AS descricao_consumidor_final,
  n.forma_pagamento,
  n.modalidade_frete,
  n.placa,
  n.uf_placa,
  n.valor_total,
  n.total_produtos,
  n.valor_frete AS valor_frete_nota,
  n.valor_seguro AS valor_seguro_nota,
  n.valor_outras_despesas,
  n.observacoes,
  n.cod_obs,
  n.codigo_tipo_ligacao,
  n.codigo_grupo_tensao,
  n.importacao,
  n.tipo_di,
  n.numero_di,
  n.numero_acdraw,
  -- Item.
  i.codigo_material,
  i.codigo_produto,
  i.codigo_produto_grf,
  i.descricao,
  i.ncm,
  i.unidade_medida,
  i.quantidade,
  i.valor_unitario,
  i.total_item,
  i.valor_desconto,
  i.despesas_acessorias,
  i.valor_frete,
  i.valor_seguro,
  i.valor_contabil,
  i.isenta_valor_contabil,
  i.cfop,
  i.cst_icms,
  i.base_calculo_icms,
  i.aliquota_icms,
  i.aliquota_reducao_icms,
  i.valor_reducao_base_calculo,
  i.valor_icms,
  i.valor_icms_isentas,
  i.valor_icms_outras,
  i.possui_regime_especial,
  i.base_calculo_icms_st,
  i.aliquota_icms_st,
  i.aliquota_reducao_st,
  i.valor_icms_st,
  (SELECT sum(t.valor_icms_st) FROM telva_nfe.item_nota t WHERE t.id_nota_fiscal = n.id_nota_fiscal) AS valor_icms_st_total,
  i.uf_st,
  i.cst_ipi,
  i.incide_ipi,
  i.base_calculo_ipi,
  i.aliquota_ipi,
  i.valor_ipi AS vlr_ipi_item,
  i.valor_ipi_isentas,
  i.valor_ipi_outras,
  i.cst_pis,
  i.base_calculo_pis,
  i.aliquota_pis,
  i.valor_pis,
  i.cst_cofins,
  i.base_calculo_cofins,
  i.aliquota_cofins,
  i.valor_cofins,
  i.base_calculo_icms_uf_destino,
  i.aliquota_icms_inter,
  i.aliq_icms_interna_uf_destino,
  i.aliq_int_reducao_dest_difal,
  i.aliquota_fcp_uf_destino,
  i.valor_icms_inter_uf_remetente AS vr_icms_inter_uf_rem_tot,
  i.valor_icms_inter_uf_destino AS vlr_icms_inter_uf_destino_tot,
  i.valor_fcp_uf_destino AS vlr_combate_pobreza_tot,
  (SELECT sum(t.valor_icms_inter_uf_remetente) FROM telva_nfe.item_nota t WHERE t.id_nota_fiscal = n.id_nota_fiscal) AS valor_icms_inter_rem_total,
  (SELECT sum(t.valor_icms_inter_uf_destino) FROM telva_nfe.item_nota t WHERE t.id_nota_fiscal = n.id_nota_fiscal) AS valor_icms_inter_destino_total,
  (SELECT sum(t.valor_fcp_uf_destino) FROM telva_nfe.item_nota t WHERE t.id_nota_fiscal = n.id_nota_fiscal) AS valor_combate_pobreza_total,
  (SELECT sum(t.valor_fcp_uf_destino) FROM telva_nfe.item_nota t WHERE t.id_nota_fiscal = n.id_nota_fiscal) AS total_fundo_combate_pobreza,
  i.diferencial_aliquota_icms,
  i.base_calculo_icms_diferencial,
  i.aliquota_icms_diferencial,
  i.valor_icms_diferencial,
  i.valor_icms_diferencial AS valor_difal,
  i.cod_ajuste_difal,
  i.base_credito_presumido,
  i.aliquota_credito_presumido,
  i.valor_credito_presumido,
  i.cod_ajuste_credito_presumido,
  i.id_historico_cred_presumido,
  hp.descricao AS descricao_hist_cred_presumido,
  i.cod_ajuste_presumido_apuracao,
  i.gera_estorno_debito_indevido,
  i.valor_estorno_debito_indevido,
  i.base_desoneracao_icms,
  i.aliquota_desoneracao_icms,
  i.aliquota_desoneracao_icms AS aliq_desoneracao_icms,
  i.aliq_desoneracao_reducao_icms,
  i.valor_desoneracao_icms,
  i.valor_desoneracao_icms AS desoneracao_valor_icms,
  i.motivo_desoneracao_icms,
  i.cod_ajuste_icms_desonerado,
  i.valor_fundersul,
  i.conferido_icms,
  i.cod_cta_item,
  i.geraregistroitem,
  i.ind_mov,
  i.registro_50, i.registro_51, i.registro_53, i.registro_54, i.registro_61, i.registro_70,
  i.registro_71, i.registro_75, i.registro_76, i.registro_77, i.registro_85, i.registro_86,
  i.registro_88, i.registro_88st, i.registro_88_grf,
  i.tipo_registro_54, i.tipo_registro_75, i.tipo_registro_76, i.tipo_registro_77, i.tipo_registro_88,
  i.operacao_st_dief
FROM telva_nfe.nota_fiscal n
JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
LEFT JOIN telva_ven.entidade p ON p.id_entidade = n.id_entidade
LEFT JOIN telva_fin.cidade pc ON pc.id_cidade = p.id_cidade
LEFT JOIN telva_fis.pais pp ON pp.id_pais = p.id_pais
LEFT JOIN telva_fis.historico_icms hp ON hp.id_historico_icms = i.id_historico_cred_presumido
WHERE n.situacao <> 'D';

-- The two views differ in the direction and in the names the module gives the keys of the
-- stock and sales modules.
CREATE VIEW telva_fis.v_nota_entrada_icms AS
SELECT v.*,
       v.sequencial_nota AS sequencial_nota_entrada,
       v.sequencial_item AS sequencial_item_entrada,
       v.codigo_entidade AS codigo_fornecedor
  FROM telva_nfe.v_item_nota_fiscal v
 WHERE v.tipo_documento = 0;

CREATE VIEW telva_fis.v_nota_saida_icms AS
SELECT v.*,
       v.sequencial_nota AS sequencial_nota_saida,
       v.sequencial_item AS sequencial_item_saida,
       v.codigo_entidade AS codigo_cliente
  FROM telva_nfe.v_item_nota_fiscal v
 WHERE v.tipo_documento = 1;

GRANT SELECT ON telva_nfe.v_item_nota_fiscal, telva_fis.v_nota_entrada_icms, telva_fis.v_nota_saida_icms
  TO telva_user;
