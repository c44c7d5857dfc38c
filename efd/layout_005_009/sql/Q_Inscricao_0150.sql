/* The participants of the period, one row per participant (the first found), ordered by
   participant: the entities of the entries (later of entry and issue) and exits of C100, C500,
   D100 and D500 (the staging leaves out the exit bills that C600 and D600 consolidate, which name
   no participant);
   the issuers of the entry documents that G130 names for the CIAP goods (a supplier kept with
   a good names nothing); the
   entities under key 13 (origin "FE"; layout 008 has none). CNPJ for a legal person, CPF for a natural one; IE the
   registration's digits for a legal person ("ISENTO" blank), blank for others; ie_verificar the
   registration as the check reads it ("ISENTO" kept); no municipality for a foreign one.
   REGISTRO_* are the registration kept with the entity as Q_entidade reads it, so the check of
   thousands of participants asks nothing more of the server. */
WITH candidatos AS (
  SELECT 1 fonte, d.id_entidade, d.origem
    FROM telva_fis.efd009_notas_bloco0('G') d
   WHERE d.registro_efd IN ('C100', 'C500', 'D100', 'D500') AND d.id_entidade IS NOT NULL
  UNION ALL
  -- the issuer G130 names: of the entry document that brought in a good of a G125 movement that
  -- has one (not BA)
  SELECT DISTINCT 2, e.id_entidade, CAST(NULL AS varchar)
    FROM telva_fis.efd_ciap_movimentos(:codigo_empresa, :data_inicial, :data_final) m
    JOIN telva_fis.bem b ON b.id_bem = m.id_bem AND b.codigo_empresa = :codigo_empresa
    JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
   WHERE m.tipo_mov IN ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
     AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND e.id_entidade IS NOT NULL
  UNION ALL
  SELECT 3, CAST(k.numero AS numeric), 'FE'
    FROM telva.clausula_in k
   WHERE k.chave = 13 AND k.numero > 0
     AND CAST(:leiaute AS varchar) <> '008'
),
#include primeiro_participante
#include participante_0150_campos
#include participante_0150_inscricao
 ORDER BY e.id_entidade
