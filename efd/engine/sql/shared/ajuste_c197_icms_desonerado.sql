-- The ICMS relief of the C197 items s (entries or exits, as the query's condition says) by
-- adjustment code and rate, per note, with the company of each item.
    SELECT substr(s.cod_ajuste_icms_desonerado, 1, 10), 'ICMS DESONERADO', ' ',
           replace(telva_fis.efd_mascara(trunc(sum(s.base_desoneracao_icms), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(s.aliquota_desoneracao_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','),
           replace(telva_fis.efd_mascara(trunc(sum(s.valor_desoneracao_icms), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), '0,00',
           s.id_nota_fiscal, s.chave_observacao
      FROM itens s
      JOIN telva_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa
