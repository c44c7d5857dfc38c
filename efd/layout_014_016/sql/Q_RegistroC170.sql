/* The items of the documents (situations 02 to 05 and quantities below a thousandth left out;
   an NFC-e exit has none, the guide writes no C170 under a C100 of model 65), exits and then
   entries, each with its material and the material's principal product (a product without the
   mark counts as principal); numbered within the document in item order. From layout 016 on the
   values are rounded, before it truncated (the entries' PIS and COFINS always rounded). One query
   for the whole period, read beside the rest of the run: the documents are those of
   Q_RegistroC100 (entries by entry date, exits by issue date), in its order (document number,
   key), and the rows carry both keys, by which the run gives each C100 line its items; numbered
   and ordered in one sort. */
WITH notas AS (
  SELECT n.id_nota_fiscal, n.documento
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND n.situacao <> 'D'
     AND n.registro_efd = 'C100'
     AND NOT (n.tipo_documento = 1 AND trim(n.modelo) = '65')
     AND ((n.tipo_documento = 0
           AND n.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND n.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
          OR (n.tipo_documento = 1
              AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
              AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
), itens AS (
  SELECT s.tipo_documento, s.id_nota_fiscal, s.id_item_nota, s.numero_item, s.codigo_produto, s.codigo_material,
         s.quantidade, s.unidade_medida, s.total_item + COALESCE(s.valor_frete, 0) vl_item, s.valor_desconto, s.ind_mov,
         s.cst_icms, s.cfop, s.base_calculo_icms, s.aliquota_icms, s.valor_icms, s.base_calculo_icms_st,
         s.aliquota_icms_st, s.valor_icms_st, s.cst_ipi, s.base_calculo_ipi, s.aliquota_ipi, s.vlr_ipi_item,
         s.cst_pis, s.base_calculo_pis, s.aliquota_pis, s.valor_pis, s.cst_cofins, s.base_calculo_cofins,
         s.aliquota_cofins, s.valor_cofins, s.cod_cta_item, d.documento
    FROM telva_fis.v_nota_saida_icms s
    JOIN notas d ON d.id_nota_fiscal = s.id_nota_fiscal
   WHERE s.geraregistroitem = 1
     AND s.cod_sit NOT IN ('02', '03', '04', '05')
  UNION ALL
  SELECT e.tipo_documento, e.id_nota_fiscal, e.id_item_nota, e.numero_item,
         -- the item code of the material, worked out once per material below
         e.codigo_produto, e.codigo_material,
         e.quantidade, e.unidade_medida, e.total_item, e.valor_desconto, e.ind_mov,
         e.cst_icms, e.cfop, e.base_calculo_icms, e.aliquota_icms, e.valor_icms, e.base_calculo_icms_st,
         e.aliquota_icms_st, e.valor_icms_st, e.cst_ipi, e.base_calculo_ipi, e.aliquota_ipi, e.vlr_ipi_item,
         e.cst_pis, COALESCE(e.base_calculo_pis, 0), e.aliquota_pis, COALESCE(e.valor_pis, 0), e.cst_cofins,
         COALESCE(e.base_calculo_cofins, 0), e.aliquota_cofins, COALESCE(e.valor_cofins, 0), e.cod_cta_item, d.documento
    FROM telva_fis.v_nota_entrada_icms e
    JOIN notas d ON d.id_nota_fiscal = e.id_nota_fiscal
   WHERE e.geraregistroitem = 1
     AND e.cod_sit NOT IN ('02', '03', '04', '05')
)
-- The fields are formed below the sort, as the rows are read, so that the sorted rows need no
-- more work than their numbering.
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
                  THEN COALESCE(dm.cod_item, telva_fis.efd_codigo_item(i.codigo_material, i.codigo_produto))
                  ELSE i.codigo_produto END cod_item,
             COALESCE(dm.descr_compl, ' ') descr_compl,
             telva_fis.efd_decimal(trunc(i.quantidade, 3), 5) qtd,
             trim(i.unidade_medida) unid,
             telva_fis.efd_decimal(trunc(i.vl_item, 2), 2) vl_item,
             telva_fis.efd014_valor_item(i.valor_desconto, f.arredonda) vl_desc,
             CAST(COALESCE(i.ind_mov, 1) AS varchar) ind_mov,
             lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
             substr(i.cfop, 1, 4) cfop,
             substr(i.cfop, 1, 4) cod_nat,
             telva_fis.efd014_valor_item(i.base_calculo_icms, f.arredonda) vl_bc_icms,
             telva_fis.efd014_valor_item(i.aliquota_icms, f.arredonda) aliq_icms,
             telva_fis.efd014_valor_item(i.valor_icms, f.arredonda) vl_icms,
             telva_fis.efd014_valor_item(i.base_calculo_icms_st, f.arredonda) vl_bc_icms_st,
             telva_fis.efd014_valor_item(i.aliquota_icms_st, f.arredonda) aliq_st,
             telva_fis.efd014_valor_item(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) = 0 THEN 0 ELSE i.valor_icms_st END,
                                         f.arredonda) vl_icms_st,
             '0' ind_apur,
             lpad(trim(i.cst_ipi), 2, '0') cst_ipi,
             ' ' cod_enq,
             telva_fis.efd014_valor_item(i.base_calculo_ipi, f.arredonda) vl_bc_ipi,
             telva_fis.efd014_valor_item(i.aliquota_ipi, f.arredonda) aliq_ipi,
             telva_fis.efd014_valor_item(i.vlr_ipi_item, f.arredonda) vl_ipi,
             lpad(trim(i.cst_pis), 2, '0') cst_pis,
             telva_fis.efd014_valor_item(i.base_calculo_pis, f.arredonda) vl_bc_pis,
             telva_fis.efd014_valor_item(i.aliquota_pis, f.arredonda, 4) aliq_pis,
             ' ' quant_bc_pis,
             ' ' aliq_pis_quant,
             telva_fis.efd014_valor_item(i.valor_pis, f.arredonda OR i.tipo_documento = 0) vl_pis,
             lpad(trim(i.cst_cofins), 2, '0') cst_cofins,
             telva_fis.efd014_valor_item(i.base_calculo_cofins, f.arredonda) vl_bc_cofins,
             telva_fis.efd014_valor_item(i.aliquota_cofins, f.arredonda, 4) aliq_cofins,
             ' ' quant_bc_cofins,
             ' ' aliq_cofins_quant,
             telva_fis.efd014_valor_item(i.valor_cofins, f.arredonda OR i.tipo_documento = 0) vl_cofins,
             COALESCE(NULLIF(i.cod_cta_item, ''), ' ') cod_cta,
             '0,00' vl_abat_nt,
             trunc(i.quantidade, 3) quantidade,
             i.id_item_nota,
             i.id_nota_fiscal,
             i.documento,
             i.numero_item
         FROM itens i
         CROSS JOIN (SELECT CAST(:leiaute AS varchar) >= '016' arredonda) f
         -- What the item takes from its material, worked out once per material rather than
         -- for every item: the item code of an entry (an item without material has its own,
         -- above) and the text, the principal product's (one even where several carry no
         -- mark: the first by code), else the material's name.
         LEFT JOIN (SELECT m.codigo_material, telva_fis.efd_codigo_item(m.codigo_material, NULL) cod_item,
                           NULLIF(trim(telva.tira_acento(translate(COALESCE(pr.descricao, m.nome, ''), E'\r\n\t', ''))), '') descr_compl
                      FROM telva_mat.material m
                      LEFT JOIN (SELECT DISTINCT ON (p.codigo_material) p.codigo_material, p.descricao
                                   FROM telva_ven.produto p
                                  WHERE COALESCE(p.principal, 1) = 1
                                  ORDER BY p.codigo_material, p.codigo_produto) pr ON pr.codigo_material = m.codigo_material) dm
                ON dm.codigo_material = i.codigo_material
        WHERE trunc(i.quantidade, 3) > 0
        OFFSET 0) c
 ORDER BY c.documento, c.id_nota_fiscal, c.numero_item, c.id_item_nota
