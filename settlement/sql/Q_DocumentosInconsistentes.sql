/* The documents of the period that the database finds inconsistent for the ICMS/IPI settlement;
   the last day of the period counts whole, as in the count that shows the warning. The routine
   gives its rows no key and no order: "linha" numbers them in a fixed order of every column, so
   that the grid can read them in windows and find a row again (two rows equal in every column
   are the same line to the user, whichever number each takes). */
SELECT row_number() OVER (ORDER BY documento, serie, modelo, tipo, codigo_empresa, data_emissao,
                                   data_saida_entrada, especie, origem, bloco_efd, pdv, forma_emissao, situacao,
                                   descricao_inconsistencia, apuracao) AS linha,
       tipo, origem, codigo_empresa, bloco_efd, pdv, modelo, especie, serie, documento, forma_emissao,
       data_emissao, data_saida_entrada, situacao, descricao_inconsistencia, apuracao
  FROM pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(
         CAST(:P_CODIGO_EMPRESA AS numeric),
         date_trunc('day', CAST(:P_DATA_INICIAL AS timestamp)),
         date_trunc('day', CAST(:P_DATA_FINAL AS timestamp)) + INTERVAL '1 day' - INTERVAL '1 microsecond')
 WHERE apuracao = 'ICMS/IPI'
 ORDER BY linha
