SELECT 1 FROM telva_ven.parametros WHERE codigo_empresa = :codigo_empresa AND gerar_contribuicao_fundeinfra = 1
