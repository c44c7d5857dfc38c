SELECT pkg_apuracao_icms.gerar_apuracao_icms(
  p_codigo_empresa => CAST(:p_codigo_empresa AS numeric), p_data_inicio => CAST(:p_data_inicio AS timestamp),
  p_data_final => CAST(:p_data_final AS timestamp), p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric),
  p_id_apuracao_parcial => CAST(:p_id_apuracao_parcial AS numeric), p_consolidar_empresa_cnpj => 1)
