/* The participants that the C113 lines name beyond the invoice's own (which C100 lists), read once
   for the whole period: the participants of the documents that the period's invoices of C100 with
   an observation (C113 stands under C110; layout 017 also the entries without one that refer to
   other documents) return, complement (a cattle settlement's own note, which may stem from an
   earlier period) or, in layout 017, refer to in the supplies module. An NFC-e that a sale at the
   point of sale stands for names no participant. */
WITH notas AS (
  SELECT n.id_nota_fiscal, n.tipo_documento, n.codigo_empresa, n.sequencial_nota
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
#include periodo_c100_dias
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G', 'I')
     AND (telva_nfe.efd_texto(n.observacoes) IS NOT NULL
          OR (CAST(:leiaute AS varchar) = '017' AND telva_nfe.efd_nota_supr_referenciada(n.id_nota_fiscal)))
),
referenciadas AS (
  SELECT ref.id_entidade
    FROM notas n
    JOIN telva_nfe.nota_fiscal_devolucao d ON d.id_nota_fiscal = n.id_nota_fiscal
    JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = d.id_nota_fiscal_referenciada
   WHERE ref.codigo_empresa = n.codigo_empresa
     AND (ref.tipo_documento = 0 OR COALESCE(trim(ref.modelo), ' ') NOT IN ('65', '59'))
  UNION
  SELECT ref.id_entidade
    FROM notas n
    JOIN telva_pec.acerto_nota_fiscal c ON c.id_nota_fiscal = n.id_nota_fiscal
    JOIN telva_pec.acerto_nota_fiscal j ON j.id_acerto = c.id_acerto AND j.tipo_nota = 'J'
    JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = j.id_nota_fiscal
   WHERE c.tipo_nota = 'C'
     AND c.categoria_complemento IS NOT NULL
     AND n.tipo_documento = 0
     AND ref.id_nota_fiscal <> n.id_nota_fiscal
  UNION
  SELECT ref.id_entidade
    FROM notas n
    JOIN telva_mat.nota_entrada_documentos d ON d.sequencial_nota_entrada = n.sequencial_nota
    JOIN telva_nfe.nota_fiscal ref
      ON ref.codigo_empresa = n.codigo_empresa
     AND (ref.tipo_documento = 1 AND ref.sequencial_nota = d.sequencial_nota_saida
          OR ref.tipo_documento = 0 AND ref.sequencial_nota = d.sequencial_nota_entrada_ref)
   WHERE n.tipo_documento = 0
     AND CAST(:leiaute AS varchar) = '017'
)
SELECT /*PRG# 8819*/ DISTINCT CAST(r.id_entidade AS varchar) codigo_participante
  FROM referenciadas r
 WHERE r.id_entidade IS NOT NULL
 ORDER BY 1
