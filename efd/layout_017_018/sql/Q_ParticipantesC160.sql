/* The participants that the C160 lines of the period name, read once for the whole period: the
   exits routed to C100 (company group, by issue date) of models 01 and 04, each participant as
   Q_RegistroC160 gives it for its invoices (0 where COD_PART is blank). */
SELECT /*PRG# 8819*/ DISTINCT
       CASE WHEN s.ramo_atividade = 'TRAN' AND NULLIF(s.cnpj_empresa, '') IS NOT NULL THEN '0'
            ELSE CAST(s.id_entidade AS varchar) END codigo_participante
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.codigo_empresa IN (
#include empresas_do_arquivo_018
 )
   AND s.data_emissao >= :data_inicial
   AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
   AND s.registro_efd = 'C100'
   AND trim(s.modelo) IN ('01', '04')
   AND s.cod_sit <> '02'
 ORDER BY 1
