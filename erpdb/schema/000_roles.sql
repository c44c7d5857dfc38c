-- Roles of the ERP. Roles belong to the whole server, so they are created once and kept.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'telva') THEN
    CREATE ROLE telva NOLOGIN;
  END IF;
  -- The role an own login of the module enables after checking its password.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'telva_user') THEN
    CREATE ROLE telva_user NOLOGIN;
  END IF;
END
$$;
