-- PKG_TELVA: the connection's current company and the user's rights on the current screen.
-- Both live in session settings of the connection.

CREATE FUNCTION pkg_telva.set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$
  SELECT set_config('telva.empresa', p_empresa::text, false);
$$;

CREATE FUNCTION pkg_telva.get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT NULLIF(current_setting('telva.empresa', true), '')::numeric;
$$;

-- Rights of the user on the screen the host set ('telva.no_insert' and the others: 1 denies);
-- null when the host set nothing, which the windows read as granted.
CREATE FUNCTION pkg_telva.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT NULLIF(current_setting('telva.no_insert', true), '')::numeric;
$$;

CREATE FUNCTION pkg_telva.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT NULLIF(current_setting('telva.no_update', true), '')::numeric;
$$;

CREATE FUNCTION pkg_telva.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT NULLIF(current_setting('telva.no_delete', true), '')::numeric;
$$;

-- Language and format settings an own login applies.
CREATE FUNCTION telva.set_nls_parameters() RETURNS void
LANGUAGE sql VOLATILE AS $$
  SELECT set_config('datestyle', 'ISO, DMY', false);
  SELECT set_config('lc_numeric', 'C', false);
$$;

-- The password of a role that an own login enables: set by the installation, checked by
-- telva.habilita_role before the module sets the role. Only a salted hash is stored.
CREATE FUNCTION telva.define_senha_role(p_role text, p_senha text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = telva, pg_catalog AS $$
DECLARE
  v_salt text := md5(random()::text || clock_timestamp()::text);
BEGIN
  INSERT INTO telva.senha_role (role_name, salt, hash)
  VALUES (lower(p_role), v_salt, encode(sha256(convert_to(v_salt || p_senha, 'UTF8')), 'hex'))
  ON CONFLICT (role_name) DO UPDATE SET salt = EXCLUDED.salt, hash = EXCLUDED.hash;
END
$$;
REVOKE ALL ON FUNCTION telva.define_senha_role(text, text) FROM PUBLIC;

CREATE FUNCTION telva.habilita_role(p_role text, p_senha text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = telva, pg_catalog AS $$
DECLARE
  v_ok boolean;
BEGIN
  SELECT hash = encode(sha256(convert_to(salt || p_senha, 'UTF8')), 'hex') INTO v_ok
    FROM telva.senha_role WHERE role_name = lower(p_role);
  IF v_ok IS DISTINCT FROM true THEN
    RAISE EXCEPTION 'ORA-01979: senha inválida ou ausente para a role %', upper(p_role)
      USING ERRCODE = '28P01';
  END IF;
END
$$;
