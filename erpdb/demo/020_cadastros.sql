-- The demo company's registers: states, cities and postal codes, the entities it deals with
-- (the accounting office is an active supplier), its accountant, the adjustment histories of
-- every kind, the obligation codes, the book and sales parameters and the document categories.

INSERT INTO telva_mat.estado (uf, nome, codigo_ibge, codigo_uf_gia, codigo_regiao_uf) VALUES
  ('MS', 'Mato Grosso do Sul', 50, 50, 5),
  ('SP', 'São Paulo', 35, 35, 3),
  ('PR', 'Paraná', 41, 41, 4),
  ('GO', 'Goiás', 52, 52, 5),
  ('RJ', 'Rio de Janeiro', 33, 33, 3),
  ('MG', 'Minas Gerais', 31, 31, 3);

INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex) VALUES (1058, 'Brasil', '1058', '105');

INSERT INTO telva_fin.cidade (id_cidade, codigo_cidade, nome, uf, codigo_municipio_ibge, codigo_gia) VALUES
  (1, 1, 'Campo Grande', 'MS', 5002704, 2704),
  (2, 2, 'Dourados', 'MS', 5003702, 3702),
  (3, 3, 'São Paulo', 'SP', 3550308, 100),
  (4, 4, 'Curitiba', 'PR', 4106902, 6902),
  (5, 5, 'Goiânia', 'GO', 5208707, 8707),
  (6, 6, 'Rio de Janeiro', 'RJ', 3304557, 4557),
  (7, 7, 'Belo Horizonte', 'MG', 3106200, 6200);

INSERT INTO telva_fin.cep (cep, id_cidade, uf, logradouro, bairro) VALUES
  ('79002000', 1, 'MS', 'Rua 14 de Julho', 'Centro'),
  ('79004000', 1, 'MS', 'Avenida Afonso Pena', 'Centro'),
  ('79800000', 2, 'MS', 'Rua Marcelino Pires', 'Centro'),
  ('01310100', 3, 'SP', 'Avenida Paulista', 'Bela Vista'),
  ('80010000', 4, 'PR', 'Rua XV de Novembro', 'Centro'),
  ('74003010', 5, 'GO', 'Avenida Goiás', 'Setor Central'),
  ('20040002', 6, 'RJ', 'Avenida Rio Branco', 'Centro'),
  ('30130010', 7, 'MG', 'Avenida Afonso Pena', 'Centro');

INSERT INTO telva_ven.entidade
  (id_entidade, codigo_entidade, nome, nome_fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_cidade,
   id_pais, endereco, numero, bairro, fone, e_mail, situacao)
VALUES
  (10, 10, 'Contabilidade Pantanal S/S', 'Pantanal Contábil', 'J', '11222333000181', '283111224', 'MS', '79004000', 1,
   1058, 'Avenida Afonso Pena', '1500', 'Centro', '6733214000', 'contato@pantanalcontabil.com.br', 'A'),
  (20, 20, 'Distribuidora Paulista de Alimentos Ltda', 'Distribuidora Paulista', 'J', '22333444000181', '110042490114',
   'SP', '01310100', 3, 1058, 'Avenida Paulista', '900', 'Bela Vista', '1132145000', NULL, 'A'),
  (21, 21, 'Atacado Curitibano Ltda', 'Atacado Curitibano', 'J', '33444555000181', '9012345663', 'PR', '80010000', 4,
   1058, 'Rua XV de Novembro', '300', 'Centro', '4132225000', NULL, 'A'),
  (22, 22, 'Maria da Silva Souza', NULL, 'F', '12345678909', NULL, 'RJ', '20040002', 6, 1058, 'Avenida Rio Branco',
   '45', 'Centro', NULL, 'maria@example.com', 'A'),
  (23, 23, 'João Pereira Lima', NULL, 'F', '98765432100', NULL, 'MG', '30130010', 7, 1058, 'Avenida Afonso Pena',
   '700', 'Centro', NULL, 'joao@example.com', 'A'),
  (24, 24, 'Supermercado Campo Grande Ltda', 'Super CG', 'J', '44555666000181', '283222336', 'MS', '79002000', 1, 1058,
   'Rua 14 de Julho', '2000', 'Centro', '6733456000', NULL, 'A'),
  (25, 25, 'Comercial Goiana de Alimentos Ltda', 'Comercial Goiana', 'J', '55666777000181', '109876547', 'GO',
   '74003010', 5, 1058, 'Avenida Goiás', '120', 'Setor Central', '6232125000', NULL, 'A'),
  (26, 26, 'Esmagadora de Grãos Dourados S/A', 'Esmagadora Dourados', 'J', '66777888000181', '283333448', 'MS',
   '79800000', 2, 1058, 'Rua Marcelino Pires', '3000', 'Centro', '6734215000', NULL, 'A'),
  (30, 30, 'Insumos Industriais Paulista Ltda', 'Insumos Paulista', 'J', '77888999000181', '111222330446', 'SP',
   '01310100', 3, 1058, 'Avenida Paulista', '1200', 'Bela Vista', '1133335000', NULL, 'A'),
  (31, 31, 'Embalagens do Cerrado Ltda', 'Embalagens Cerrado', 'J', '88999000000198', '101234562', 'GO', '74003010', 5,
   1058, 'Avenida Goiás', '800', 'Setor Central', '6232345000', NULL, 'A'),
  (32, 32, 'Cerealista Dourados Ltda', 'Cerealista Dourados', 'J', '99000111000165', '283444550', 'MS', '79800000', 2,
   1058, 'Rua Marcelino Pires', '150', 'Centro', '6734225000', NULL, 'A');

INSERT INTO telva_mat.fornecedor (codigo_fornecedor, id_entidade, codigo_empresa, situacao) VALUES
  (10, 10, 1, 'A'), (30, 30, 1, 'A'), (31, 31, 1, 'A'), (32, 32, 1, 'A');

UPDATE telva_fis.empresa
   SET cep = '79002000', endereco = 'Rua 14 de Julho', numero = '3100', bairro = 'Centro', fone = '6733001000',
       e_mail = 'fiscal@pantanalalimentos.com.br', cnae = '1041400', ramo_atividade = 'Indústria de alimentos',
       nome_contador = 'Ana Beatriz Rocha', cpf_contador = 52998224725, crc_contador = 'MS-012345/O-1',
       id_entidade_escritorio = 10, perfil_efd = 'A', gera_bloco_1400 = 0, gerar_registro_c197 = 1,
       gerar_registro_d197 = 0, gera_ajuste_difal_e110 = 0, gera_registro_e116_difal = 1
 WHERE codigo_empresa = 1;

-- The fiscal years around the demo month, with the accountant and the office.
INSERT INTO telva_fis.configuracao_exercicio
  (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final, contador_nome, contador_cpf, contador_crc,
   contador_fone, contador_e_mail, id_entidade_escritorio, cep_escritorio_contabil)
SELECT 1 + y, 1, make_date(extract(year FROM LOCALTIMESTAMP)::integer - 1 + y, 1, 1),
       make_date(extract(year FROM LOCALTIMESTAMP)::integer - 1 + y, 12, 31),
       'Ana Beatriz Rocha', '52998224725', 'MS-012345/O-1', '6733214000', 'ana@pantanalcontabil.com.br', 10, '79004000'
  FROM generate_series(0, 1) y;

-- Histories: every kind of ICMS and IPI adjustment, the presumed credit and its returns, and the
-- three funds (extra-settlement debits shown in the GIA).
INSERT INTO telva_fis.historico_icms
  (id_historico_icms, descricao, tipo, estorno, extra_apuracao, codigo_subitem, efd_gia, codigo_ajuste)
VALUES
  (1, 'Outros débitos', 'D', 0, 0, '002.99', 1, 'MS000099'),
  (2, 'Estorno de créditos', 'C', 1, 0, '003.99', 1, 'MS010099'),
  (3, 'Outros créditos', 'C', 0, 0, '007.99', 1, 'MS020099'),
  (4, 'Estorno de débitos', 'D', 1, 0, '008.99', 1, 'MS030099'),
  (5, 'Deduções', 'E', 0, 0, '014.99', 1, 'MS040099'),
  (6, 'Crédito presumido nas saídas', 'C', 0, 0, '007.01', 1, 'MS020001'),
  (7, 'Estorno do crédito presumido nas devoluções de saídas', 'D', 0, 0, '002.01', 1, 'MS000001'),
  (8, 'FEEF - Fundo Estadual de Equilíbrio Fiscal', 'D', 0, 1, '002.50', 1, 'MS050001'),
  (9, 'FUNDERSUL - Contribuição das saídas', 'D', 0, 1, '002.60', 1, 'MS050002'),
  (10, 'FUNDEINFRA - Contribuição das saídas', 'D', 0, 1, '002.70', 1, 'MS050003');

INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno, codigo_ajuste) VALUES
  (1, 'Outros débitos de IPI', 'D', 0, '001'),
  (2, 'Estorno de créditos de IPI', 'C', 1, '002'),
  (3, 'Outros créditos de IPI', 'C', 0, '101'),
  (4, 'Estorno de débitos de IPI', 'D', 1, '102'),
  (5, 'Deduções de IPI', 'E', 0, '103');

-- Obligation codes of the payments (EFD table 5.4).
INSERT INTO telva_fis.tabela_obrigacao_icms (id_tabela_obrigacao_icms, codigo_obrigacao, descricao) VALUES
  (1, '000', 'ICMS a recolher'),
  (2, '002', 'ICMS da substituição tributária pelas saídas para o Estado'),
  (3, '003', 'Antecipação do diferencial de alíquotas do ICMS'),
  (4, '006', 'ICMS resultante da alíquota adicional dos itens incluídos no Fundo de Combate à Pobreza'),
  (5, '090', 'Outras obrigações do ICMS'),
  (6, '999', 'ICMS da substituição tributária pelas saídas para outro Estado');

INSERT INTO telva_fis.parametro_livros
  (codigo_empresa, id_tabela_obrigacao_difal, codigo_receita_difal, id_tabela_obrigacao_st, codigo_receita_st,
   id_tabela_obrigacao_fundersul, codigo_receita_fundersul, id_tabela_obrigacao_feef, codigo_receita_feef,
   contribuinte_feef, percentual_feef, id_historico_feef, codigo_ajuste_feef, id_historico_fundersul,
   codigo_ajuste_fundersul)
VALUES
  (1, 3, '100102', 6, '100099', 5, '910', 5, '920', 1, 10, 8, 'MS050001', 9, 'MS050002');

INSERT INTO telva_ven.parametros (codigo_empresa, gerar_contribuicao_fundeinfra, recolhimento_fundeinfra)
VALUES (1, 1, 'A');

INSERT INTO telva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, livro_fiscal, codigo_ajuste_dif_aliquota)
VALUES
  (1, 'Compra para industrialização', 1, NULL),
  (2, 'Compra de material de uso e consumo', 1, 'MS70000001'),
  (3, 'Devolução de venda', 1, NULL);

INSERT INTO telva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES
  (1, 'Venda de produção'),
  (2, 'Venda de grãos com contribuição ao FUNDEINFRA'),
  (3, 'Venda a consumidor final'),
  (4, 'Revenda de mercadorias');

INSERT INTO telva_ven.categoria_ajustes_efd
  (id_categoria_ajustes_efd, sequencial_categoria_pedido, uf, finalidade, id_historico_icms, codigo_ajuste_doc_fiscal,
   percentual)
VALUES (1, 2, 'MS', 'FI', 10, 'MS40000029', 1.65);
ALTER SEQUENCE telva_ven.sq_categoria_ajustes_efd RESTART WITH 2;
