/*PRG# 9130*/
-- Mato Grosso, general section: one line per column, in the order of the file. The layout cuts
-- the accountant's CRC to its first 11 characters.
SELECT '<GIA>' AS campo_00,
       ' <GERAL>' AS campo_01,
       '  <IDENTIFICACAO>' AS campo_02,
       '   <ie>' || COALESCE(CAST(CAST(telva_fis.campo_digitos(CAST(NULLIF(telva.so_numero(replace(replace(e.inscricao_estadual, '.', ''), '-', '')), '') AS numeric), 10, 'IDENTIFICACAO', 'ie') AS numeric) AS varchar), '') || '</ie>' AS campo_03,
       '   <perIni>' || to_char(CAST(:data_inicial AS timestamp), 'DD/MM/YYYY') || '</perIni>' AS campo_04,
       '   <perFin>' || to_char(CAST(:data_final AS timestamp), 'DD/MM/YYYY') || '</perFin>' AS campo_05,
       '   <tipo>' || telva_fis.xml_texto(left(:tipo, 1)) || '</tipo>' AS campo_06,
       '   <motivo>' || telva_fis.xml_texto(left(:motivo, 1)) || '</motivo>' AS campo_07,
       '  </IDENTIFICACAO>' AS campo_08,
       '  <CONTRIBUINTE>' AS campo_09,
       '   <tipoCont>' || telva_fis.xml_texto(e.tipo_contribuinte) || '</tipoCont>' AS campo_10,
       '   <razaosocial>' || telva_fis.xml_texto(e.razao_social) || '</razaosocial>' AS campo_11,
       '   <fone>(0XX)' || telva_fis.xml_texto(replace(replace(COALESCE(e.fone, ''), '(', ''), ')', '-')) || '</fone>' AS campo_12,
       '   <escrtcontabil>' || COALESCE(CAST(e.escrita_contabil_regular AS varchar), '') || '</escrtcontabil>' AS campo_13,
       '   <datajucemat>' || COALESCE(to_char(e.data_jucemat, 'DD/MM/YYYY'), '') || '</datajucemat>' AS campo_14,
       '   <datasefaz>' || COALESCE(to_char(e.data_sefaz, 'DD/MM/YYYY'), '') || '</datasefaz>' AS campo_15,
       '  </CONTRIBUINTE>' AS campo_16,
       '  <OUTRASINFORMACOES>' AS campo_17,
       '   <periodicidade>' || telva_fis.xml_texto(left(:periodicidade, 1)) || '</periodicidade>' AS campo_18,
       '   <municipioOrigem>' || COALESCE(CAST(c.codigo_gia AS varchar), '') || '</municipioOrigem>' AS campo_31,
       '   <cnaeFiscal>' || telva_fis.xml_texto(COALESCE(NULLIF(translate(COALESCE(e.cnae, ''), ' .-', ''), ''), '5154301')) || '</cnaeFiscal>' AS campo_19,
       '   <caixaInicio>' || telva_fis.gia_decimal(COALESCE(CAST(NULLIF(btrim(:CaixaInicio), '') AS numeric), 0), 'OUTRASINFORMACOES', 'caixaInicio') || '</caixaInicio>' AS campo_20,
       '   <caixaFinal>' || telva_fis.gia_decimal(COALESCE(CAST(NULLIF(btrim(:CaixaFinal), '') AS numeric), 0), 'OUTRASINFORMACOES', 'caixaFinal') || '</caixaFinal>' AS campo_21,
       '   <funcionariosInicio>' || COALESCE(NULLIF(btrim(:FuncionariosInicio), ''), '0') || '</funcionariosInicio>' AS campo_22,
       '   <funcionariosFinal>' || COALESCE(NULLIF(btrim(:FuncionariosFinal), ''), '0') || '</funcionariosFinal>' AS campo_23,
       '   <tipoContabilista>' || telva_fis.xml_texto(left(:TipoContabilista, 1)) || '</tipoContabilista>' AS campo_24,
       '   <crcContabilista>' || telva_fis.xml_texto(left(translate(COALESCE(ce.contador_crc, ''), '/-', ''), 11)) || '</crcContabilista>' AS campo_25,
       '   <dataGeracaoArquivo>' || to_char(LOCALTIMESTAMP, 'DD/MM/YYYY') || '</dataGeracaoArquivo>' AS campo_26,
       '   <movimentacaoPeriodo>' || :MovimentacaoPeriodo || '</movimentacaoPeriodo>' AS campo_27,
       '   <movimentacaoExercicio>' || :MovimentacaoExercicio || '</movimentacaoExercicio>' AS campo_28,
       '   <versaoprog>' || telva_fis.xml_texto(e.versao_front_end) || '</versaoprog>' AS campo_29,
       '  </OUTRASINFORMACOES>' AS campo_30,
       ' </GERAL>' AS campo_32,
       CAST(:MovimentacaoExercicio AS varchar) AS movimentacaoexercicio
  FROM telva_fis.empresa e
  JOIN (SELECT f.codigo_empresa AS matriz FROM telva_fis.filial f
         WHERE f.codigo_empresa_filial = :codigo_empresa AND COALESCE(f.coligada, 0) = 0
        UNION ALL
        SELECT CAST(:codigo_empresa AS integer)
         WHERE NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa
                              AND COALESCE(f.coligada, 0) = 0)) m ON true
  JOIN telva_fis.configuracao_exercicio ce ON ce.codigo_empresa = m.matriz
  JOIN telva_fin.cep cp ON btrim(replace(cp.cep, '-', '')) = btrim(replace(e.cep, '-', ''))
  JOIN telva_fin.cidade c ON c.id_cidade = cp.id_cidade
 WHERE e.codigo_empresa = :codigo_empresa
 ORDER BY ce.data_inicio DESC
 LIMIT 1
