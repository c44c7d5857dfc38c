/* The goods documents of the period routed to C100 that have items, of the settlement's company
   alone, entries by entry date and exits by issue date, by key: those whose lines C100 forms
   beside the run, on a connection of its own (Q_RegistroC100). The voided numbers come after
   them, from Q_RegistroC100Inutilizadas. */
SELECT /*PRG# 8819*/ n.id_nota_fiscal
  FROM telva_nfe.nota_fiscal n
 WHERE n.codigo_empresa = :codigo_empresa
   AND EXISTS (SELECT 1 FROM telva_fis.empresa e WHERE e.codigo_empresa = n.codigo_empresa)
   AND n.situacao <> 'D'
   AND n.registro_efd = 'C100'
   AND ((n.tipo_documento = 0
         AND n.data_saida_entrada >= CAST(:data_inicial AS timestamp)
         AND n.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day')
        OR (n.tipo_documento = 1
            AND n.data_emissao >= CAST(:data_inicial AS timestamp)
            AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
   AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
 ORDER BY n.id_nota_fiscal
