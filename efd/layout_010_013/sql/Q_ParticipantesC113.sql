/* The participants that the C113 lines name, read once for the whole period so that 0150 lists
   them: of each C100 document of the period with an observation (C113 stands under C110), not
   cancelled, denied or voided, the participants of the documents it returns, from layout 013 on
   the participant of the cattle settlement's own note that a complementary note cites, and from
   layout 011 on the rural producers of the settlement's purchase order. A referenced document
   may stem from an earlier period. */
WITH notas AS (
  SELECT n.id_nota_fiscal, n.tipo_documento
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa = :codigo_empresa
     AND n.registro_efd = 'C100'
#include notas_c113_do_periodo
)
SELECT /*PRG# 8819*/ DISTINCT r.id_entidade codigo_participante
  FROM (SELECT ref.id_entidade
          FROM notas n
          JOIN telva_nfe.nota_fiscal_devolucao d ON d.id_nota_fiscal = n.id_nota_fiscal
          JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = d.id_nota_fiscal_referenciada
         WHERE NOT (ref.tipo_documento = 1 AND COALESCE(trim(ref.modelo), ' ') = '65')
        UNION
        SELECT ref.id_entidade
          FROM notas n
          JOIN telva_pec.acerto_nota_fiscal c ON c.id_nota_fiscal = n.id_nota_fiscal
          JOIN telva_pec.acerto_nota_fiscal j ON j.id_acerto = c.id_acerto AND j.tipo_nota = 'J'
          JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = j.id_nota_fiscal
         WHERE CAST(:leiaute AS varchar) = '013'
           AND c.tipo_nota = 'C'
           AND c.categoria_complemento IS NOT NULL
           AND ref.tipo_documento = 0
           AND j.id_nota_fiscal <> c.id_nota_fiscal
        UNION
        SELECT p.id_entidade
          FROM notas n
          JOIN telva_pec.acerto a ON a.id_nota_fiscal = n.id_nota_fiscal
          JOIN telva_pec.nota_fiscal_produtor p ON p.id_ordem_compra_gado = a.id_ordem_compra_gado
          JOIN telva_pec.propriedade_rural pr ON pr.id_propriedade_rural = p.id_propriedade_rural
         WHERE CAST(:leiaute AS varchar) <> '010') r
 WHERE r.id_entidade IS NOT NULL
 ORDER BY 1
