/* The participants that the C113 lines of complementary notes of cattle settlements name, read
   once for the whole period: the participant of the settlement's own note, which may stem from an
   earlier period, for each complementary entry note of the company group entered in the period
   (as C100 takes entries) with an observation (C113 stands under C110) and not cancelled, denied
   or voided. */
SELECT /*PRG# 8819*/ DISTINCT CAST(ref.id_entidade AS varchar) codigo_participante
  FROM telva_pec.acerto_nota_fiscal c
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = c.id_nota_fiscal
  JOIN telva_pec.acerto_nota_fiscal j ON j.id_acerto = c.id_acerto AND j.tipo_nota = 'J'
  JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = j.id_nota_fiscal
 WHERE c.tipo_nota = 'C'
   AND c.categoria_complemento IS NOT NULL
   AND n.tipo_documento = 0
   AND n.registro_efd = 'C100'
   AND n.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
   AND n.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND n.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G', 'I')
   AND NULLIF(trim(n.observacoes), '') IS NOT NULL
   AND ref.id_nota_fiscal <> n.id_nota_fiscal
   AND ref.id_entidade IS NOT NULL
 ORDER BY 1
