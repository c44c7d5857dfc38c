/* Whether the file's companies have CIAP goods with movement in the period: the registers of the goods and
   their accounts are written only then. */
SELECT /*PRG# 8819*/ 1 tem_ciap
  FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
 LIMIT 1
