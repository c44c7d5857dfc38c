/* The documents of the period that the database finds inconsistent for the ICMS/IPI settlement;
   the last day of the period counts whole, as in the count that shows the warning. */
SELECT tipo, origem, codigo_empresa, bloco_efd, pdv, modelo, especie, serie, documento, forma_emissao,
       data_emissao, data_saida_entrada, situacao, descricao_inconsistencia, apuracao
  FROM pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(
         CAST(:P_CODIGO_EMPRESA AS numeric),
         date_trunc('day', CAST(:P_DATA_INICIAL AS timestamp)),
         date_trunc('day', CAST(:P_DATA_FINAL AS timestamp)) + INTERVAL '1 day' - INTERVAL '1 microsecond')
 WHERE apuracao = 'ICMS/IPI'
