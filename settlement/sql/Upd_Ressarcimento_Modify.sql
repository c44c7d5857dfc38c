UPDATE telva_fis.ressarcimento
   SET ie = :IE, nota_fiscal = :NOTA_FISCAL, data_inicial = :DATA_INICIAL, data_final = :DATA_FINAL, valor = :VALOR,
       codigo_autorizacao = :CODIGO_AUTORIZACAO
 WHERE id_ressarcimento = :OLD_ID_RESSARCIMENTO
