/* The items of the documents (situations 02 to 05 and quantities below a thousandth left out;
   an NFC-e exit has none, the guide writes no C170 under a C100 of model 65), exits and then
   entries, each with its material and the material's principal product (a product without the
   mark counts as principal); numbered within the document in item order. From layout 016 on the
   values are rounded, before it truncated (the entries' PIS and COFINS always rounded). One query
   for the whole period, read beside the rest of the run: the documents are those of
   Q_NotasC100 (entries by entry date, exits by issue date), in its order (document number,
   key), and the rows carry both keys, by which the run gives each C100 line its items. One pass
   over the month's items joined to their documents, sorted once. The fields are formed by plain
   expressions in the inner query, which OFFSET 0 keeps whole: the parallel workers form them
   below the merge of their sorted parts, and only the numbering, a window over that order, runs
   above it. The item code and the text of a material are written out rather than called, since
   a function that the workers may not run keeps the whole query out of them. */
SELECT /*PRG# 8819*/ 'C170' reg,
       CAST(row_number() OVER (PARTITION BY c.documento, c.id_nota_fiscal ORDER BY c.numero_item, c.id_item_nota) AS varchar) num_item,
       c.cod_item,
       c.descr_compl,
       c.qtd,
       c.unid,
       c.vl_item,
       c.vl_desc,
       c.ind_mov,
       c.cst_icms,
       c.cfop,
       c.cod_nat,
       c.vl_bc_icms,
       c.aliq_icms,
       c.vl_icms,
       c.vl_bc_icms_st,
       c.aliq_st,
       c.vl_icms_st,
       c.ind_apur,
       c.cst_ipi,
       c.cod_enq,
       c.vl_bc_ipi,
       c.aliq_ipi,
       c.vl_ipi,
       c.cst_pis,
       c.vl_bc_pis,
       c.aliq_pis,
       c.quant_bc_pis,
       c.aliq_pis_quant,
       c.vl_pis,
       c.cst_cofins,
       c.vl_bc_cofins,
       c.aliq_cofins,
       c.quant_bc_cofins,
       c.aliq_cofins_quant,
       c.vl_cofins,
       c.cod_cta,
       c.vl_abat_nt,
       c.quantidade,
       c.id_item_nota,
       c.id_nota_fiscal,
       c.documento
  FROM (SELECT CASE WHEN i.tipo_documento = 0
                  THEN COALESCE(dm.cod_item, CAST(COALESCE(NULLIF(i.codigo_produto, ''), 'M' || i.codigo_material) AS varchar))
                  -- an exit item without product by its material's code, as 0200 lists it
                  ELSE COALESCE(NULLIF(i.codigo_produto, ''), telva_fis.efd_codigo_item(i.codigo_material, NULL)) END cod_item,
             COALESCE(dm.descr_compl, ' ') descr_compl,
             telva_fis.efd_decimal(trunc(i.quantidade, 3), 5) qtd,
             COALESCE(NULLIF(trim(i.unidade_medida), ''),
                      telva_fis.efd_unidade_material(i.codigo_material, i.codigo_produto), '') unid,
             telva_fis.efd_decimal(trunc(i.total_item + CASE WHEN i.tipo_documento = 1 THEN COALESCE(i.valor_frete, 0) ELSE 0 END, 2), 2) vl_item,
             telva_fis.efd014_valor_item(i.valor_desconto, (CAST(:leiaute AS varchar) >= '016')) vl_desc,
             CAST(COALESCE(i.ind_mov, 1) AS varchar) ind_mov,
             lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
             substr(i.cfop, 1, 4) cfop,
             substr(i.cfop, 1, 4) cod_nat,
             telva_fis.efd014_valor_item(i.base_calculo_icms, (CAST(:leiaute AS varchar) >= '016')) vl_bc_icms,
             telva_fis.efd014_valor_item(i.aliquota_icms, (CAST(:leiaute AS varchar) >= '016')) aliq_icms,
             telva_fis.efd014_valor_item(i.valor_icms, (CAST(:leiaute AS varchar) >= '016')) vl_icms,
             telva_fis.efd014_valor_item(i.base_calculo_icms_st, (CAST(:leiaute AS varchar) >= '016')) vl_bc_icms_st,
             telva_fis.efd014_valor_item(i.aliquota_icms_st, (CAST(:leiaute AS varchar) >= '016')) aliq_st,
             telva_fis.efd014_valor_item(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) = 0 THEN 0 ELSE i.valor_icms_st END,
                                         (CAST(:leiaute AS varchar) >= '016')) vl_icms_st,
             '0' ind_apur,
             lpad(trim(i.cst_ipi), 2, '0') cst_ipi,
             ' ' cod_enq,
             telva_fis.efd014_valor_item(i.base_calculo_ipi, (CAST(:leiaute AS varchar) >= '016')) vl_bc_ipi,
             telva_fis.efd014_valor_item(i.aliquota_ipi, (CAST(:leiaute AS varchar) >= '016')) aliq_ipi,
             telva_fis.efd014_valor_item(i.vlr_ipi_item, (CAST(:leiaute AS varchar) >= '016')) vl_ipi,
             lpad(trim(i.cst_pis), 2, '0') cst_pis,
             telva_fis.efd014_valor_item(CASE WHEN i.tipo_documento = 0 THEN COALESCE(i.base_calculo_pis, 0) ELSE i.base_calculo_pis END, (CAST(:leiaute AS varchar) >= '016')) vl_bc_pis,
             telva_fis.efd014_valor_item(i.aliquota_pis, (CAST(:leiaute AS varchar) >= '016'), 4) aliq_pis,
             ' ' quant_bc_pis,
             ' ' aliq_pis_quant,
             telva_fis.efd014_valor_item(CASE WHEN i.tipo_documento = 0 THEN COALESCE(i.valor_pis, 0) ELSE i.valor_pis END, (CAST(:leiaute AS varchar) >= '016') OR i.tipo_documento = 0) vl_pis,
             lpad(trim(i.cst_cofins), 2, '0') cst_cofins,
             telva_fis.efd014_valor_item(CASE WHEN i.tipo_documento = 0 THEN COALESCE(i.base_calculo_cofins, 0) ELSE i.base_calculo_cofins END, (CAST(:leiaute AS varchar) >= '016')) vl_bc_cofins,
             telva_fis.efd014_valor_item(i.aliquota_cofins, (CAST(:leiaute AS varchar) >= '016'), 4) aliq_cofins,
             ' ' quant_bc_cofins,
             ' ' aliq_cofins_quant,
             telva_fis.efd014_valor_item(CASE WHEN i.tipo_documento = 0 THEN COALESCE(i.valor_cofins, 0) ELSE i.valor_cofins END, (CAST(:leiaute AS varchar) >= '016') OR i.tipo_documento = 0) vl_cofins,
             COALESCE(NULLIF(i.cod_cta_item, ''), ' ') cod_cta,
             '0,00' vl_abat_nt,
             trunc(i.quantidade, 3) quantidade,
             i.id_item_nota,
             i.id_nota_fiscal,
             i.documento,
             i.numero_item
         FROM telva_nfe.v_item_nota_fiscal i
         -- What the item takes from its material, worked out once per material rather than
         -- for every item: the item code of an entry (an item without material has its own,
         -- above) and the text, the principal product's (one even where several carry no
         -- mark: the first by code), else the material's name.
         LEFT JOIN (SELECT m.codigo_material,
                           CAST(CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN m.codigo_produto
                                     ELSE 'M' || m.codigo_material END AS varchar) cod_item,
                           -- the letters without their accents, as telva.tira_acento gives them
                           NULLIF(trim(translate(translate(COALESCE(pr.descricao, m.nome, ''), E'\r\n\t', ''),
                                                 'ÁÀÂÃÄáàâãäÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñ',
                                                 'AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNn')), '') descr_compl
                      FROM telva_mat.material m
                      LEFT JOIN (SELECT DISTINCT ON (p.codigo_material) p.codigo_material, p.descricao
                                   FROM telva_ven.produto p
                                  WHERE COALESCE(p.principal, 1) = 1
                                  ORDER BY p.codigo_material, p.codigo_produto) pr ON pr.codigo_material = m.codigo_material) dm
                ON dm.codigo_material = i.codigo_material
        WHERE i.id_nota_fiscal IN (
               SELECT n.id_nota_fiscal
                 FROM telva_nfe.nota_fiscal n
#include notas_c100_014_016
                  AND NOT (n.tipo_documento = 1 AND trim(n.modelo) = '65'))
          AND i.geraregistroitem = 1
          AND i.cod_sit NOT IN ('02', '03', '04', '05')
          AND trunc(i.quantidade, 3) > 0
        ORDER BY i.documento, i.id_nota_fiscal, i.numero_item, i.id_item_nota
        OFFSET 0) c
 ORDER BY c.documento, c.id_nota_fiscal, c.numero_item, c.id_item_nota
