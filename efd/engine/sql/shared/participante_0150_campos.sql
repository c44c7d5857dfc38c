-- The participant's fields of 0150 from COD_PART to the kind of entity (tipo), of entity e with its
-- country pa and city ci, as the registration check and 0150 read them.
SELECT /*PRG# 8819*/
       telva.so_numero(CAST(e.id_entidade AS varchar)) cod_part,
       e.id_entidade,
       e.codigo_entidade codigo_cliente,
       substr(trim(e.nome), 1, 100) nome,
       lpad(COALESCE(NULLIF(pa.codigo_bacen, ''), '1058'), 5, '0') cod_pais,
       CASE WHEN e.tipo_entidade = 'J' THEN translate(COALESCE(e.cpf_cnpj, ''), '.-/', '') ELSE '' END cnpj,
       CASE WHEN e.tipo_entidade = 'F' THEN translate(COALESCE(e.cpf_cnpj, ''), '.-/', '') ELSE '' END cpf,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' OR e.tipo_entidade <> 'J' THEN ''
            ELSE translate(COALESCE(e.rg_inscricao, ''), '.-/', '') END ie,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE translate(COALESCE(e.rg_inscricao, ''), '.-/', '') END ie_verificar,
       CASE WHEN COALESCE(NULLIF(pa.codigo_bacen, ''), '1058') <> '1058' THEN ''
            ELSE COALESCE(lpad(CAST(ci.codigo_municipio_ibge AS varchar), 7, '0'), '') END cod_mun,
       '' suframa,
       trim(COALESCE(e.endereco, '')) "end",
       substr(trim(COALESCE(e.numero, '')), 1, 10) num,
       trim(COALESCE(e.bairro, '')) bairro,
       COALESCE(e.uf, '') uf,
       e.tipo_entidade tipo,
