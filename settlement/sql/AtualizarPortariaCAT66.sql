/* The CAT 66 document adjustments of the settlement for one kind of notes ('S' exits, 'E' entries). */
SELECT pkg_apuracao_icms.atualiza_portaria_cat66(CAST(:P_CODIGO_EMPRESA AS numeric), CAST(:P_ID_APURACAO_ICMS AS numeric),
       CAST(:P_DATA_INICIAL AS timestamp), CAST(:P_DATA_FINAL AS timestamp), CAST(:P_CONSOLIDAR_EMPRESA_CNPJ AS numeric),
       CAST(:P_TIPO_NOTA AS varchar))
