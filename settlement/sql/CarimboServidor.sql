SELECT upper(current_user) AS usuario, date_trunc('second', LOCALTIMESTAMP) AS data_hora
