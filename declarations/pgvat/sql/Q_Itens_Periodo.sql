/*PRG# 8819*/
-- The group's items of the period that block 0's participants and items and block 5 read (the
-- run's scratch list pgvat_itens): entries by their date of entry, exits by their date of
-- issue, listed by the EFD in C100, C400, C500, D100 or D500 and not voided. Each reader filters
-- its own rows from these. Both sides in one pass over the items, joined to their documents by
-- hash, the group's filter outside the join, so that the items are not fetched document by
-- document.
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual))
SELECT n.tipo_documento, n.codigo_empresa, n.id_nota_fiscal, n.numero_item, n.registro_efd, n.cod_sit,
       n.data_emissao, n.data_saida_entrada, n.modelo, n.serie, n.documento, n.cod_part, n.id_entidade, n.uf,
       n.origem, n.valor_total, n.chave_acesso, n.emitente, n.codigo_produto, n.codigo_material, n.cfop,
       n.quantidade, n.total_item, n.valor_frete, n.base_calculo_icms, n.aliquota_icms, n.valor_icms
  FROM telva_nfe.v_item_nota_fiscal n
 WHERE ((n.tipo_documento = 0 AND n.data_saida_entrada >= CAST(:data_inicial AS date)
         AND n.data_saida_entrada < CAST(:data_final AS date) + 1)
        OR (n.tipo_documento = 1 AND n.data_emissao >= CAST(:data_inicial AS date)
            AND n.data_emissao < CAST(:data_final AS date) + 1))
   AND n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
   AND n.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500') AND n.cod_sit <> '02'
