-- Where C113 finds the rural producers' notes that the cattle settlement of entry note n
-- settles (layouts 014 on): its purchase order's notes, their producer, the buying company and
-- the operation of their CFOP.
          FROM telva_pec.acerto a
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = a.id_nota_fiscal
          JOIN telva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
          JOIN telva_pec.nota_fiscal_produtor p ON p.id_ordem_compra_gado = a.id_ordem_compra_gado
          JOIN telva_pec.propriedade_rural pr ON pr.id_propriedade_rural = p.id_propriedade_rural
          JOIN telva_ven.entidade pe ON pe.id_entidade = p.id_entidade
          LEFT JOIN telva_fis.empresa emp ON emp.codigo_empresa = o.codigo_empresa
          LEFT JOIN telva_mat.natureza_operacao nat ON nat.cfop = p.cfop
         WHERE a.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND p.modelo IS DISTINCT FROM 7
