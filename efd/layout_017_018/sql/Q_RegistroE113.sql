/* The documents of the E111 entry, one line per material of each, by document number. */
SELECT /*PRG# 8819*/ 'E113' reg,
#include registro_e113_documento
       replace(telva_fis.efd_mascara(di.valor_ajuste, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_aj_item,
#include registro_e113_itens
 ORDER BY d.numero_documento, d.id_historico_icms_doc, di.id_doc_item
