SELECT '9900' AS reg, caracter AS reg_blc, CAST(numero AS integer) AS qtd_reg_blc
  FROM telva.clausula_in
 WHERE chave = 2 AND numero > 0
 ORDER BY caracter
