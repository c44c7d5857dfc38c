SELECT '0001' AS reg, '0' AS ind_mov
