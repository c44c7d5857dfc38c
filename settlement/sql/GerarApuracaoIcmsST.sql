SELECT pkg_apuracao_icms_st.apurar_icms_st(
  p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric))
