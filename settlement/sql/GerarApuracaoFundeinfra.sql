SELECT pkg_apuracao_icms.apurar_fundeinfra(
  codigo_empresa => CAST(:codigo_empresa AS numeric), p_data_inicio => CAST(:p_data_inicio AS timestamp),
  p_data_fim => CAST(:p_data_fim AS timestamp), p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric),
  p_id_apuracao_parcial => CAST(:p_id_apuracao_parcial AS numeric),
  p_data_vencimento => CAST(:p_data_vencimento AS timestamp))
