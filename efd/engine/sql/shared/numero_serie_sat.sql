-- NR_SAT of a CF-e s with the point of sale p of equipamento_sat_do_cfe: the serial of its SAT
-- equipment, else the nine digits its access key holds from the 23rd (the key names the
-- equipment that issued it), blank when it has neither.
COALESCE(NULLIF(p.sat_numero_serie_equipamento, ''), NULLIF(substr(COALESCE(s.chave_acesso, ''), 23, 9), ''), ' ')
