SELECT /*PRG# 8819*/ 'E001' reg, '0' ind_mov FROM dual
