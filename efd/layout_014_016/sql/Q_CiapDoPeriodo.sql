/* Whether the companies of the file have CIAP parcels dated in the period for goods not written
   off before it, as Q_RegistroG110 asks: the CIAP registers of block 0 and their accounts are
   written only then. Block 0 asks it without the totals of the exits that G110 sums. */
SELECT /*PRG# 8819*/ 1 tem_ciap
  FROM telva_fis.bem b
  JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
 WHERE b.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND c.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND c.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
 LIMIT 1
