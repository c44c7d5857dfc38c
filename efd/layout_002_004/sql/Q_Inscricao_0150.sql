/* The participants of the period, one row per participant (the first found), ordered by
   participant: the entities of the entries (later of entry and issue) and exits that C100, C500,
   D100 and D500 write (not the consumer sales notes of C300 and C350, nor a profile-B file's exit
   bills, which C600 and D600 sum, nor a bill without value);
   the suppliers of the file's companies' CIAP goods with movement in the period.
   CNPJ for a legal person, CPF for a natural one; IE the registration's digits for a legal person ("ISENTO" blank), blank for others; ie_verificar the
   registration as the check reads it ("ISENTO" kept); no municipality for a foreign one. */
#include participantes_0150_002_004
#include participante_0150_campos
       COALESCE(p.origem, '') origem
#include participante_0150_entidade
 ORDER BY e.id_entidade
