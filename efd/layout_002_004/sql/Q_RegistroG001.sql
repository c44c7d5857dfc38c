SELECT /*PRG# 8819*/ 'G001' reg, CASE WHEN :tem_movimento = 1 THEN '0' ELSE '1' END ind_mov
