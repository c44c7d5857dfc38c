SELECT /*PRG# 8819*/ '9900' reg,
       c.caracter reg_blc,
       CAST(c.numero AS integer) qtd_reg_blc
  FROM telva.clausula_in c
 WHERE c.chave = 2
   AND c.numero > 0
 ORDER BY c.caracter COLLATE "C"
