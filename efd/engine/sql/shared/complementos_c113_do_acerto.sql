-- Where C113 finds the settlement's own note ref that a complementary note c of the batch cites
-- (layouts 014 on), with the complementary note n itself; ref is read by its key alone.
          FROM telva_pec.acerto_nota_fiscal c
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = c.id_nota_fiscal
          JOIN telva_pec.acerto_nota_fiscal j ON j.id_acerto = c.id_acerto AND j.tipo_nota = 'J'
          CROSS JOIN LATERAL (SELECT r.* FROM telva_nfe.nota_fiscal r
                               WHERE r.id_nota_fiscal = j.id_nota_fiscal OFFSET 0) ref
         WHERE c.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND c.tipo_nota = 'C'
           AND c.categoria_complemento IS NOT NULL
