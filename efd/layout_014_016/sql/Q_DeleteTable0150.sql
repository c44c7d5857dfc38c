DELETE /*PRG# 8819*/ FROM telva_nfe.temp_inscricao_estadual_0150
