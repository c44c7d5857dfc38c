/* Layout 002 checks no registration: the participants of the period (as layouts 003 and 004
   stage them: of the documents the file writes in C100, C500, D100 and D500) written straight
   from their source, each with the registration of its entity. Its profile is B: the exit bills
   go to C600 and D600, which name no participant. */
#include participantes_0150_002_004
SELECT /*PRG# 8424*/ '0150' reg,
       CAST(e.id_entidade AS varchar) cod_part,
       substr(trim(e.nome), 1, 100) nome,
       lpad(COALESCE(NULLIF(pa.codigo_bacen, ''), '1058'), 5, '0') cod_pais,
       CASE WHEN e.tipo_entidade = 'J' THEN translate(COALESCE(e.cpf_cnpj, ''), '.-/', '') ELSE '' END cnpj,
       CASE WHEN e.tipo_entidade = 'F' THEN translate(COALESCE(e.cpf_cnpj, ''), '.-/', '') ELSE '' END cpf,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' OR e.tipo_entidade <> 'J' THEN ''
            ELSE translate(COALESCE(e.rg_inscricao, ''), '.-/', '') END ie,
       CASE WHEN COALESCE(NULLIF(pa.codigo_bacen, ''), '1058') <> '1058' THEN ''
            ELSE COALESCE(lpad(CAST(ci.codigo_municipio_ibge AS varchar), 7, '0'), '') END cod_mun,
       '' suframa,
       trim(COALESCE(e.endereco, '')) "END",
       substr(trim(COALESCE(e.numero, '')), 1, 10) num,
       '' compl,
       trim(COALESCE(e.bairro, '')) bairro
#include participante_0150_entidade
 ORDER BY e.id_entidade
