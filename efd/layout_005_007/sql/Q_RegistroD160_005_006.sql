/* The cargo carried by an issued transport document, in layouts 005 and 006: sender and recipient
   of its freight records (both registered), with their document numbers, state registrations
   (legal persons only; "ISENTO" is none) and municipalities at their full length, each pair once. */
WITH p AS (
  SELECT e.id_entidade,
         replace(translate(COALESCE(e.cpf_cnpj, ''), '.-/', ''), ' ', '') numero,
         CASE WHEN e.tipo_entidade = 'J'
              THEN NULLIF(replace(translate(COALESCE(e.rg_inscricao, ''), '.-/', ''), ' ', ''), 'ISENTO')
         END inscricao,
         telva_fis.efd_mascara(c.codigo_municipio_ibge, 'FM0000000', 9999999.5) municipio
#include registro_d160_cargas
