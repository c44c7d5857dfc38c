/* The book observations of the documents of the period, each text once under its code (staged
   for the file by Q_TextosComplementares), in code order. */
SELECT /*PRG# 8819*/ '0460' reg, t.codigo cod_obs, t.texto txt
  FROM telva_nfe.efd_texto_complementar t
 WHERE t.tipo = '0460'
 ORDER BY t.codigo
