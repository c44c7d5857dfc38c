/* The documents of the period that the database finds inconsistent for the ICMS/IPI settlement. */
SELECT tipo, origem, codigo_empresa, bloco_efd, pdv, modelo, especie, serie, documento, forma_emissao,
       data_emissao, data_saida_entrada, situacao, descricao_inconsistencia, apuracao
  FROM pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(CAST(:P_CODIGO_EMPRESA AS numeric),
         CAST(:P_DATA_INICIAL AS timestamp), CAST(:P_DATA_FINAL AS timestamp))
 WHERE apuracao = 'ICMS/IPI'
