/* The observations of the documents of the period, each text once under its code (staged for
   the file by Q_TextosComplementares), in code order. */
SELECT /*PRG# 8819*/ '0450' reg, t.codigo cod_inf, t.texto txt
  FROM telva_nfe.efd_texto_complementar t
 WHERE t.tipo = '0450'
 ORDER BY t.codigo
