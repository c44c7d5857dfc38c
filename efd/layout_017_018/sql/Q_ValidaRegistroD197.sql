/* Entry items of transport documents of the period with a rate differential but no adjustment
   code, of notes with a book observation and of companies that write D197: the notes whose
   differential D197 cannot report. One row per item and observation. */
#include diferencial_aliquota_sem_ajuste
   AND e.registro_efd = 'D100'
   AND emp.gerar_registro_d197 = 1
 ORDER BY e.sequencial_nota, e.id_item_nota, ol.id_observacao_livro
