SELECT '88' AS v_tipo, '21' AS v_subtipo, to_char(a.data_inicial, 'MMYYYY') AS v_periodo,
       telva_fis.campo_digitos(o.codigo, 4, '88-21', 'CODIGO_RECEITA') AS v_codigo_receita, telva_fis.valor_declaracao(x.valor, 14, '88-21', 'V_VALOR_ICMS') AS v_valor_icms,
       telva_fis.valor_declaracao(COALESCE(x.ressarcimento, 0), 14, '88-21', 'V_RESSARCIMENTO') AS v_ressarcimento, telva_fis.valor_declaracao(x.valor_total, 14, '88-21', 'V_TOTAL') AS v_total
  FROM telva_fis.dief_anexo_iii x
  JOIN telva_fis.dief_outras_obrigacoes o ON o.id_dief_outras_obrigacoes = x.id_dief_outras_obrigacoes
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = x.id_apuracao_icms
 WHERE x.id_apuracao_icms = :id_apuracao_icms
 ORDER BY x.id_dief_anexo_iii
