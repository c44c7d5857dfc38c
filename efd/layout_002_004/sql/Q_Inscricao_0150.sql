/* The participants of the period, one row per participant (the first found), ordered by
   participant: the entities of the entries (later of entry and issue) and exits that C100, C500,
   D100 and D500 write (not the consumer sales notes of C300 and C350, nor a profile-B file's exit
   bills, which C600 and D600 sum, nor a bill without value);
   the suppliers of the file's companies' CIAP goods with movement in the period.
   CNPJ for a legal person, CPF for a natural one; IE the registration's digits for a legal person ("ISENTO" blank), blank for others; ie_verificar the
   registration as the check reads it ("ISENTO" kept); no municipality for a foreign one. */
WITH candidatos AS (
  SELECT 1 fonte, d.id_entidade, d.origem
    FROM telva_nfe.temp_efd002_004_notas_bloco0 d
   WHERE d.escrito AND d.id_entidade IS NOT NULL
  UNION ALL
  SELECT 2, b.id_entidade_fornecedor, CAST(NULL AS varchar)
    FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
   WHERE b.id_entidade_fornecedor IS NOT NULL
),
primeiro AS (
  SELECT DISTINCT ON (c.id_entidade) c.id_entidade, c.origem
    FROM candidatos c
   ORDER BY c.id_entidade, c.fonte, c.origem
)
#include participante_0150_campos
       COALESCE(p.origem, '') origem
  FROM primeiro p
  JOIN telva_ven.entidade e ON e.id_entidade = p.id_entidade
  LEFT JOIN telva_fis.pais pa ON pa.id_pais = e.id_pais
  LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = e.id_cidade
 ORDER BY e.id_entidade
