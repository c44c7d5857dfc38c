SELECT '9001' AS reg, '0' AS ind_mov
