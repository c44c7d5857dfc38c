-- The settlement book's sheets per book volume: a volume holds hundreds of sheets, so the
-- setting takes more than one digit.
ALTER TABLE telva.config_telva ALTER COLUMN numero_pagina_livro_entrada TYPE numeric(10);
