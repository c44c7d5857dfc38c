-- The demo company: a manufacturer of Mato Grosso do Sul with a branch of the same CNPJ root.
INSERT INTO telva_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, inscricao_municipal, uf, versao_pref)
VALUES
  (1, 'Indústria de Alimentos Pantanal Ltda', 'Pantanal Alimentos', '12345678000195', '283456787', '10203', 'MS', '0200');

UPDATE telva.config_telva SET ativa_log_auditoria = 0, validar_inscricao_estadual = 1;
