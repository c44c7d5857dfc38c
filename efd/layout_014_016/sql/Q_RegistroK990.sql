SELECT /*PRG# 8819*/ 'K990' reg, CAST(:qtd_lin_k AS integer) qtd_lin_k FROM dual
