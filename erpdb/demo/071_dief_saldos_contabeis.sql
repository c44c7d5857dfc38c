-- The Pará company's accounting of 2023, which its DIEF of a February declares as the previous
-- year: stock accounts with their opening balances and movement, expense accounts of the year,
-- and the DIEF codes each account adds to. The company has no branch: all is the head office's.
INSERT INTO telva_fis.conta_contabil
  (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao, tipo, grupo_contas, nivel, ativa,
   data_criacao, tipo_classificacao)
VALUES
  (300101, 22, '1131', '1.1.3.01', 'Mercadorias para revenda', 'A', '01', 4, 1, DATE '2020-01-02', 'A'),
  (300102, 22, '1132', '1.1.3.02', 'Mercadorias em poder de terceiros', 'A', '01', 4, 1, DATE '2020-01-02', 'A'),
  (300103, 22, '1133', '1.1.3.03', 'Mercadorias de terceiros em consignação', 'A', '01', 4, 1, DATE '2020-01-02', 'A'),
  (300111, 22, '4101', '4.1.01', 'Salários e ordenados', 'A', '04', 3, 1, DATE '2020-01-02', 'D'),
  (300112, 22, '4102', '4.1.02', 'Aluguel da loja', 'A', '04', 3, 1, DATE '2020-01-02', 'D'),
  (300113, 22, '4103', '4.1.03', 'Energia elétrica', 'A', '04', 3, 1, DATE '2020-01-02', 'D'),
  (300114, 22, '4104', '4.1.04', 'Fretes sobre vendas', 'A', '04', 3, 1, DATE '2020-01-02', 'D');

INSERT INTO telva_fis.estoque_contas_dief (codigo_conta_contabil, codigo_estoque_dief) VALUES
  (300101, 1), (300102, 2), (300103, 3);
INSERT INTO telva_fis.despesas_contas_dief (codigo_conta_contabil, codigo_despesa_dief) VALUES
  (300111, 1), (300112, 3), (300113, 4), (300114, 8);

INSERT INTO telva_fis.saldo_conta (id_saldo_conta, codigo_conta_contabil, id_filial, data, total_debito, total_credito)
VALUES
  -- Opening balances of 2023 (movement of 2022).
  (300001, 300101, 0, '2022-12-31', 48500.00, 0),
  (300002, 300102, 0, '2022-12-31', 6200.00, 0),
  (300003, 300103, 0, '2022-12-31', 3100.00, 0),
  (300004, 300101, NULL, '2022-12-31', 9800.00, 0),
  -- Stock movement of 2023.
  (300011, 300101, 0, '2023-06-30', 152000.00, 140350.00),
  (300012, 300102, 0, '2023-09-30', 1500.00, 2700.00),
  (300013, 300101, NULL, '2023-11-30', 12000.00, 15400.00),
  -- Expenses of 2023.
  (300021, 300111, 0, '2023-12-31', 86400.00, 0),
  (300022, 300112, 0, '2023-12-31', 36000.00, 0),
  (300023, 300113, 0, '2023-12-31', 11250.75, 0),
  (300024, 300114, NULL, '2023-12-31', 4380.40, 120.40);

DO $$
BEGIN
  PERFORM setval('telva_fis.sq_saldo_conta', CAST((SELECT max(id_saldo_conta) FROM telva_fis.saldo_conta) AS bigint));
END $$;
