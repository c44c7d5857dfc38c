/* The participants that the C113 lines name, read once for the whole period so that 0150 lists
   them: of each C100 document of the period (of every company whose documents C100 takes) with
   an observation (C113 stands under C110), not cancelled, denied or voided, the participants of
   the documents it returns (layout 016: of the same company) and of the cattle settlement's own
   note that a complementary note cites. A referenced document may stem from an earlier period;
   the producers' notes name the document's own participant, which 0150 lists anyway. The
   documents of the period are not gathered first: each returned or cited document finds its
   citing document by its key. */
WITH notas AS NOT MATERIALIZED (
  SELECT n.id_nota_fiscal, n.codigo_empresa
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND n.situacao <> 'D'
     AND n.registro_efd = 'C100'
#include notas_c113_do_periodo
)
SELECT /*PRG# 8819*/ DISTINCT r.id_entidade codigo_participante
  FROM (SELECT ref.id_entidade
          FROM notas n
          JOIN telva_nfe.nota_fiscal_devolucao d ON d.id_nota_fiscal = n.id_nota_fiscal
          JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = d.id_nota_fiscal_referenciada
         WHERE ref.situacao <> 'D'
           AND (CAST(:leiaute AS varchar) < '016' OR ref.codigo_empresa = n.codigo_empresa)
           AND (ref.tipo_documento = 0
                OR ref.tipo_documento = 1 AND COALESCE(trim(ref.modelo), ' ') NOT IN ('65', '59'))
        UNION
        SELECT ref.id_entidade
          FROM notas n
          JOIN telva_pec.acerto_nota_fiscal c ON c.id_nota_fiscal = n.id_nota_fiscal
          JOIN telva_pec.acerto_nota_fiscal j ON j.id_acerto = c.id_acerto AND j.tipo_nota = 'J'
          JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = j.id_nota_fiscal
         WHERE c.tipo_nota = 'C'
           AND c.categoria_complemento IS NOT NULL
           AND ref.tipo_documento = 0
           AND ref.id_nota_fiscal <> c.id_nota_fiscal) r
 WHERE r.id_entidade IS NOT NULL
 ORDER BY 1
