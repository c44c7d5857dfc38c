-- The month's entries of the group (the run's scratch list), with whether the company prints
-- the tax in the books (imprime_livros) and whether the invoice is a return (devolucao).
-- Follows grupo_e_mes in the WITH list.
,entradas AS (SELECT n.* FROM pg_temp.itens_declaracao n WHERE n.tipo_documento = 0)
