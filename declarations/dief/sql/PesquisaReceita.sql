SELECT codigo AS "Código", descricao AS "Descrição" FROM telva_fis.dief_outras_obrigacoes
