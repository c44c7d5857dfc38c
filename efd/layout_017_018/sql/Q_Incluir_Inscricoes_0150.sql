/* Stages a batch of participants of 0150 at once: each parameter is an array with one element
   per participant, in the order of the participants (Q_Incluir_Inscricao_0150 stages one). */
INSERT /*PRG# 8819*/ INTO telva_nfe.temp_inscricao_estadual_0150
  (inscricao_estadual_dest, id_entidade_dest, tipo_dest, nome_dest, codigo_pais_dest, cnpj_dest, cpf_dest,
   codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest, bairro_dest, codigo_cliente)
SELECT p.inscricao, p.entidade, p.tipo, substr(p.nome, 1, 60), p.pais, p.cnpj, p.cpf, p.municipio, p.suframa,
       substr(p.logradouro, 1, 60), substr(p.numero, 1, 10), substr(p.bairro, 1, 60), p.cliente
#include participantes_0150_do_lote
