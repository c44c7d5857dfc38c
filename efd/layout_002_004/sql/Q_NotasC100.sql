/* The documents of C100 in its order (document number, then key): the invoices of the file's
   companies that Q_RegistroC100 writes (routed to C100, not of model 02, with items, which it
   sums), entries dated by the later of entry and issue, exits by issue, and the NF-e numbers voided
   in the period, which have no key but the series and number of their line. The invoices' lines
   stream beside the run by both keys; a voided number's line is formed from this row. */
SELECT /*PRG# 8819*/ d.id_nota_fiscal, d.documento, d.ser, d.num_doc
  FROM (SELECT n.id_nota_fiscal, n.documento, CAST(NULL AS varchar) ser, CAST(NULL AS varchar) num_doc
          FROM telva_nfe.nota_fiscal n
         WHERE n.codigo_empresa = ANY (ARRAY(SELECT CAST(c.numero AS integer) FROM telva.clausula_in c WHERE c.chave = 1))
           AND n.situacao <> 'D'
           AND n.registro_efd = 'C100'
           AND trim(n.modelo) <> '02'
           AND ((n.tipo_documento = 0
                 AND greatest(n.data_saida_entrada, n.data_emissao) >= :data_inicial
                 AND greatest(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                OR (n.tipo_documento = 1
                    AND n.data_emissao >= :data_inicial
                    AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
        UNION ALL
        SELECT NULL, CAST(v.numero AS numeric), NULLIF(substr(replace(COALESCE(v.serie, ''), ' ', ''), 1, 3), ''),
               substr(CAST(CAST(v.numero AS numeric) AS varchar), 1, 9)
          FROM pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(:data_inicial, :data_final) v
         WHERE v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)) d
 ORDER BY d.documento, d.id_nota_fiscal
