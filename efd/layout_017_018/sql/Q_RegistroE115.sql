/* Information values of the settlement, for the states that ask for them: the FEEF and
   Fundersul entries and the Fundeinfra information entries (history T), none of them
   reversals. */
SELECT /*PRG# 8819*/ 'E115' reg,
       trim(i.codigo_ajuste) cod_inf_adic,
       replace(telva_fis.efd_mascara(i.valor, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_inf_adic,
       COALESCE(NULLIF(trim(CASE WHEN i.origem = 'F' THEN i.observacao ELSE h.descricao END), ''), ' ') descr_compl_aj
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = api.id_apuracao_icms
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P' AND h.efd_gia = 1 AND h.estorno = 0
   AND e.uf IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
   AND (i.origem IN ('F', 'U') OR (i.origem = 'I' AND h.tipo = 'T'))
 ORDER BY i.id_apuracao_icms_item
