/* The documents of the E111 item, one line per material of each. Unlike layout 018, VL_AJ_ITEM is
   the stored amount as it stands and the lines follow the documents' keys, not their numbers. */
SELECT /*PRG# 8819*/ 'E113' reg,
#include registro_e113_documento
       di.valor_ajuste vl_aj_item,
#include registro_e113_itens
 ORDER BY d.id_historico_icms_doc, di.id_doc_item
