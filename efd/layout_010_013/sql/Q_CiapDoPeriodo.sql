/* Whether the company has CIAP instalments dated in the period for goods not written off before
   it, as Q_RegistroG110 asks before it sums the period's exits: block 0 lists the goods, their
   accounts and cost centres only then, long before block G needs those totals. */
SELECT /*PRG# 8819*/ 1 tem_ciap
  FROM telva_fis.bem b
  JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
 WHERE b.codigo_empresa = :codigo_empresa
   AND c.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND c.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
 LIMIT 1
