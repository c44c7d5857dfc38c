-- 0150 from REG to SUFRAMA of the staged participants t, as they are staged (a missing field
-- stays null).
SELECT DISTINCT /*PRG# 8819*/ '0150' reg,
       CAST(t.id_entidade_dest AS varchar) cod_part,
       t.nome_dest nome,
       t.codigo_pais_dest cod_pais,
       t.cnpj_dest cnpj,
       t.cpf_dest cpf,
       t.inscricao_estadual_dest ie,
       t.codigo_municipio_dest cod_mun,
       t.suframa_dest suframa,
