/*PRG# 8819*/
-- The period's participants staged in one statement, each with its own registration and its
-- document's origin; the run then replaces those that the registration check turns down
-- (Q_Inscricao_0150_Entidade), which reads them from here.
INSERT INTO telva_nfe.temp_pgvat_0150 (inscricao_estadual_dest, tipo_dest, id_entidade_dest, nome_dest,
  codigo_pais_dest, cnpj_dest, cpf_dest, codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest,
  bairro_dest, codigo_cliente, uf_dest, cep, fone, origem)
SELECT p.ie, p.tipo, p.cod_part, p.nome, p.cod_pais, p.cnpj, p.cpf, p.cod_mun, p.suframa, p."END", p.num, p.bairro,
       p.codigo_cliente, p.uf, p.cep_dest, p.fone, p.origem
  FROM (
#include Q_Inscricao_0150
       ) p
