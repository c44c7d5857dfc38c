CALL pkg_apuracao_icms.altera_credpresumido_outorgado(
  CAST(:p_atualiza_cod_ajuste_doc AS numeric), CAST(:p_cod_ajuste_doc AS varchar),
  CAST(:p_atualiza_cod_ajuste_apura AS numeric), CAST(:p_cod_ajuste_apuracao AS varchar),
  CAST(:p_atualiza_historico AS numeric), CAST(:p_codigo_historico AS numeric),
  CAST(:p_atualiza_aliquota AS numeric), CAST(:p_aliquota AS numeric),
  CAST(:p_atualiza_base_valor AS numeric), CAST(:tipo AS varchar))
