/* The cargo carried by an issued transport document: sender and recipient of its freight records
   (both registered), with their document numbers, state registrations (legal persons only;
   "ISENTO" is none) and municipalities, each pair once. */
WITH p AS (
  SELECT e.id_entidade,
         substr(replace(translate(COALESCE(e.cpf_cnpj, ''), '.-/', ''), ' ', ''), 1, 14) numero,
         CASE WHEN e.tipo_entidade = 'J'
              THEN substr(NULLIF(replace(translate(COALESCE(e.rg_inscricao, ''), '.-/', ''), ' ', ''), 'ISENTO'), 1, 14)
         END inscricao,
         substr(telva_fis.efd_mascara(c.codigo_municipio_ibge, 'FM0000000', 9999999.5), 1, 7) municipio
#include registro_d160_cargas
