#!/usr/bin/env bash
# A shared library whose workshops do not trust each other, against a real server started here
# with TLS and password logins: the owner sets it up and adds two workshops; each statement a
# workshop may not run is refused by the server (checked with psql as that role); rows name the
# role that added them whatever library.conf says; a changed image is refused when read; the
# import lock is no one's but the writers'; a workshop meets an older schema without touching
# it; only the owner brings the schema forward, and a workshop may add a trailer's details but
# change none; refusals are said as such and queue nothing; settings files, addresses and passwords are
# checked; TLS with a test CA works and a wrong host or CA is refused; a silent server is given
# up within a bounded time.
set -euo pipefail
. "${HM_SOURCE_DIR:?}/tests/support/cli.sh"
. "$HM_SOURCE_DIR/tests/support/postgres.sh"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work
unset HAULMETRY_LIBRARY PGPASSWORD PGPASSFILE
files=$HM_SOURCE_DIR/tests/e2e/library_files.py
conf=$XDG_CONFIG_HOME/haulmetry/library.conf
mkdir -p "$XDG_CONFIG_HOME/haulmetry"
python3 "$HM_SOURCE_DIR/tests/e2e/sample_datafile.py" "$work/base.asc"
python3 "$files" "$work/base.asc" "$work/a" 40 4 0 SHOPA
python3 "$files" "$work/base.asc" "$work/b" 3 3 0 SHOPB
python3 "$files" "$work/base.asc" "$work/o" 2 2 0 OWNER
pg_tls
pg_passwords
pg_start
owner=$pg_url
at() { echo "postgresql://$1@127.0.0.1:$pg_port/postgres${2:-}"; }
queue_count() { find "$XDG_DATA_HOME" -name '*.item' 2>/dev/null | wc -l; }

# --- The owner sets up and adds two workshops (one password typed, one made) ---
"$bin" library setup --library "$owner" >"$work/out" 2>&1 || fail "setup: $(cat "$work/out")"
"$bin" library setup --library "$owner" >/dev/null 2>&1 || fail "setup is not repeatable"
echo 'pw-of-a' | "$bin" library grant shop_a --library "$owner" >"$work/out" 2>&1 ||
    fail "grant shop_a: $(cat "$work/out")"
grep -q 'password' "$work/out" && fail "a typed password was printed: $(cat "$work/out")"
"$bin" library grant shop_b --library "$owner" </dev/null >"$work/out" 2>&1 ||
    fail "grant shop_b: $(cat "$work/out")"
pw_b=$(sed -n 's/.*~\/.pgpass): //p' "$work/out")
[ ${#pw_b} = 24 ] || fail "no made password printed: $(cat "$work/out")"
grep -rq 'pw-of-a' "$pg_dir/server.log" && fail "the password reached the server's log"
"$bin" library grant 'Bad-Name' --library "$owner" </dev/null >/dev/null 2>&1 &&
    fail "a role name that needs quoting was granted"
"$bin" library grant haulmetry --library "$owner" </dev/null >/dev/null 2>&1 &&
    fail "grant took over the owner's role"
pg_sql "CREATE ROLE stranger LOGIN PASSWORD 'pw-s'"
cat >"$work/pgpass" <<PASS
*:$pg_port:*:shop_a:pw-of-a
*:$pg_port:*:shop_b:$pw_b
*:$pg_port:*:stranger:pw-s
PASS
chmod 600 "$work/pgpass"
export PGPASSFILE=$work/pgpass

# --- Each workshop imports with a forged workshop name; rows name the login role ---
printf 'workshop=shop_a\n' >"$conf"
"$bin" library import "$work/b" --library "$(at shop_b)" >"$work/out" 2>&1 ||
    fail "import as shop_b: $(cat "$work/out")"
"$bin" library import "$work/a" --library "$(at shop_a)" >"$work/out" 2>&1 ||
    fail "import as shop_a (bulk): $(cat "$work/out")"
printf 'workshop=Owner\n' >"$conf"
"$bin" library import "$work/o" --library "$owner" >/dev/null 2>&1 || fail "import as owner"
[ "$(pg_sql "SELECT string_agg(workshop || '=' || n, ',' ORDER BY workshop) FROM
    (SELECT workshop, count(*) n FROM downloads GROUP BY workshop) w")" = "Owner=2,shop_a=40,shop_b=3" ] ||
    fail "rows by workshop: $(pg_sql "SELECT DISTINCT workshop FROM downloads")"
[ "$(pg_sql "SELECT sum(downloads) FROM trailers")" = 45 ] || fail "the trailers summary is off"
"$bin" library list --library "$(at shop_b)" >"$work/out" 2>&1 || fail "list as shop_b"
[ "$(grep -c '^SHOP' "$work/out")" = 7 ] || fail "shop_b does not see the whole fleet"

# --- Every forbidden statement, as shop_b through psql, is refused by the server ---
as_b() { PGPASSWORD=$pw_b "$pg_bin/psql" -h 127.0.0.1 -p "$pg_port" -U shop_b -d postgres \
    -v ON_ERROR_STOP=1 -tAq -c "$1" 2>&1; }
while IFS= read -r statement; do
    [ -z "$statement" ] && continue
    if out=$(as_b "$statement"); then
        fail "shop_b may: $statement"
    elif ! grep -qE 'permission denied|must be owner|violates check constraint' <<<"$out"; then
        fail "refused for another reason: $statement: $out"
    fi
done <<'SQL'
UPDATE downloads SET distance_km = 1, visit_at = '2020-01-01T00:00:00'
UPDATE downloads SET ident = 'gone' WHERE workshop = 'shop_a'
DELETE FROM downloads WHERE workshop = 'shop_a'
TRUNCATE downloads
UPDATE images SET data = '\x00'
DELETE FROM images
UPDATE trailers SET downloads = 999
INSERT INTO trailers VALUES ('X', 1, 1, NULL)
DELETE FROM trailers
UPDATE haulmetry_schema SET version = 9
CREATE TABLE public.mine (x int)
CREATE FUNCTION public.count(bytea) RETURNS int LANGUAGE sql AS 'SELECT 1'
ALTER TABLE downloads DISABLE TRIGGER downloads_stamp
DROP TRIGGER downloads_added ON downloads
ALTER TABLE downloads ALTER COLUMN workshop DROP DEFAULT
DROP TABLE images
CREATE OR REPLACE FUNCTION haulmetry_stamp() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NEW; END $$
SET session_replication_role = replica
SELECT setval(pg_get_serial_sequence('downloads', 'id'), 1)
INSERT INTO downloads (id, hash, ident, saved_at, visit_at, added_at, host, workshop, source, path, distance_km, brake_apps, records, record_keys) VALUES (1000000, repeat('e', 64), 'X', '', '', 0, '', '', 'import', '', 0, 0, 0, '')
INSERT INTO images VALUES (repeat('a', 64), '\x00')
BEGIN; LOCK TABLE trailers IN SHARE ROW EXCLUSIVE MODE; COMMIT
BEGIN; LOCK TABLE downloads IN SHARE ROW EXCLUSIVE MODE; COMMIT
SQL
# A forged workshop in a workshop's own insert, also under the group's role, is its login role.
as_b "INSERT INTO downloads (hash, ident, saved_at, visit_at, added_at, host, workshop, source,
    path, distance_km, brake_apps, records, record_keys) VALUES (repeat('f', 64), 'FORGED', '',
    '2026-01-01T00:00:00', 0, '', 'shop_a', 'import', '', 0, 0, 0, '');
    SET ROLE haulmetry_workshop; INSERT INTO downloads (hash, ident, saved_at, visit_at, added_at,
    host, workshop, source, path, distance_km, brake_apps, records, record_keys) VALUES
    (repeat('d', 64), 'FORGED', '', '2026-01-02T00:00:00', 0, '', 'shop_a', 'import', '', 0, 0,
    0, '')" >/dev/null || fail "shop_b cannot insert with psql"
[ "$(pg_sql "SELECT string_agg(workshop, ',') FROM downloads WHERE ident = 'FORGED'")" = shop_b,shop_b ] ||
    fail "forged workshop: $(pg_sql "SELECT string_agg(workshop, ',') FROM downloads WHERE ident = 'FORGED'")"
[ "$(pg_sql "SELECT downloads FROM trailers WHERE ident = 'FORGED'")" = 2 ] ||
    fail "a workshop's own insert did not reach the trailers summary"

# --- The import lock: a role that may only connect cannot take it, nor stop imports ---
as_stranger() { PGPASSWORD=pw-s "$pg_bin/psql" -h 127.0.0.1 -p "$pg_port" -U stranger \
    -d postgres -tAq -c "$1" 2>&1; }
out=$(as_stranger "BEGIN; SELECT haulmetry_lock(); COMMIT" || true); grep -q "permission denied" <<<"$out" ||
    fail "a stranger took the import lock: $out"
as_stranger "SELECT pg_advisory_lock(7283544); SELECT pg_sleep(20)" >/dev/null &
stranger=$!
sleep 1
python3 "$files" "$work/base.asc" "$work/c" 2 2 0 LOCKED
timeout 15 "$bin" library import "$work/c" --library "$(at shop_a)" >/dev/null 2>&1 ||
    fail "an import waited for a stranger's advisory lock"
kill $stranger 2>/dev/null; wait $stranger 2>/dev/null || true

# --- A changed image is refused when read (export, diff), never handed on ---
pg_sql "ALTER TABLE images DROP CONSTRAINT images_match_hash;
    UPDATE images SET data = set_byte(data, 100, get_byte(data, 100) # 1)
    WHERE hash = (SELECT hash FROM downloads WHERE ident = 'OWNER00001')" >/dev/null
status=0
"$bin" library export OWNER00001 -o "$work/x" --library "$(at shop_b)" >"$work/out" 2>&1 || status=$?
[ "$status" != 0 ] || fail "export of a changed image succeeded"
grep -q 'does not match its hash' "$work/out" || fail "export: $(cat "$work/out")"
[ -z "$(ls "$work/x" 2>/dev/null)" ] || fail "the changed image was written out"
pg_sql "ALTER TABLE images ADD CONSTRAINT images_match_hash CHECK (hash = encode(sha256(data), 'hex')) NOT VALID"

# --- A workshop that meets an older schema says so and changes nothing ---
pg_sql "UPDATE haulmetry_schema SET version = 2"
status=0
"$bin" library list --library "$(at shop_a)" >"$work/out" 2>&1 || status=$?
grep -q 'only its owner may bring it' "$work/out" || fail "older schema as shop_a: $(cat "$work/out")"
[ "$(pg_sql "SELECT version FROM haulmetry_schema")" = 2 ] || fail "the workshop migrated"
pg_sql "UPDATE haulmetry_schema SET version = 5"

# --- Trailers' details: a library of version 4 is brought to 5 by its owner only; then each
# workshop adds details, stamped with its login role, and can change no row, its own or another's ---
pg_sql "DROP TABLE trailer_details; UPDATE haulmetry_schema SET version = 4"
"$bin" library set SHOPA00000 --plate X --library "$(at shop_a)" >"$work/out" 2>&1 &&
    fail "shop_a set details in a version-4 library"
grep -q 'only its owner may bring it to 5' "$work/out" || fail "version 4 as shop_a: $(cat "$work/out")"
"$bin" library list --library "$owner" >/dev/null 2>&1 || fail "the owner's list on version 4"
[ "$(pg_sql "SELECT version FROM haulmetry_schema")" = 5 ] || fail "the owner did not migrate to 5"
printf 'workshop=shop_b\n' >"$conf"
"$bin" library set SHOPA00000 --plate 'AB-1' --library "$(at shop_a)" >"$work/out" 2>&1 ||
    fail "shop_a set details: $(cat "$work/out")"
"$bin" library set SHOPB00000 --customer 'Kunde B' --library "$(at shop_b)" >"$work/out" 2>&1 ||
    fail "shop_b set details: $(cat "$work/out")"
"$bin" library history ab1 --library "$(at shop_b)" >"$work/out" 2>&1 || fail "history by plate as shop_b"
grep -q '  shop_a  plate: AB-1$' "$work/out" || fail "shop_a's change as shop_b sees it: $(cat "$work/out")"
while IFS= read -r statement; do
    if out=$(as_b "$statement"); then
        fail "shop_b may: $statement"
    elif ! grep -q 'permission denied' <<<"$out"; then
        fail "refused for another reason: $statement: $out"
    fi
done <<'SQL'
UPDATE trailer_details SET plate = 'gone' WHERE workshop = 'shop_a'
UPDATE trailer_details SET customer = 'mine' WHERE workshop = 'shop_b'
DELETE FROM trailer_details
TRUNCATE trailer_details
INSERT INTO trailer_details (id, ident, fleet_number, plate, customer, notes, changed_at, host, workshop) VALUES (1000, 'X', '', '', '', '', '', '', '')
SQL
as_b "INSERT INTO trailer_details (ident, fleet_number, plate, customer, notes, changed_at, host,
    workshop) VALUES ('SHOPA00000', '', 'FORGED', '', '', '2026-01-01T00:00:00', '', 'shop_a')" \
    >/dev/null || fail "shop_b cannot add details with psql"
[ "$(pg_sql "SELECT string_agg(workshop, ',' ORDER BY id) FROM trailer_details")" = shop_a,shop_b,shop_b ] ||
    fail "details rows by workshop: $(pg_sql "SELECT string_agg(workshop, ',' ORDER BY id) FROM trailer_details")"

# --- Refusals are said as such and queue nothing ---
python3 "$files" "$work/base.asc" "$work/d" 1 1 0 REFUSED
"$bin" library revoke shop_b --library "$owner" >/dev/null 2>&1 || fail "revoke shop_b"
check_refused() {  # URL WORDS: import refused with WORDS, exit 1, nothing queued
    local status=0
    "$bin" library import "$work/d" --library "$1" >"$work/out" 2>&1 || status=$?
    [ "$status" = 1 ] || fail "$1: exit $status, expected 1: $(cat "$work/out")"
    grep -qi "$2" "$work/out" || fail "$1: no '$2' in: $(cat "$work/out")"
    grep -q 'in the local queue .* will be sent' "$work/out" && fail "$1: a refusal was queued: $(cat "$work/out")"
    [ "$(queue_count)" = 0 ] || fail "$1: items in the queue"
}
check_refused "$(at shop_b)" 'refused'
check_refused "postgresql://shop_a@127.0.0.1:$pg_port/nosuchdb" 'refused'
check_refused "$(at shop_a '?sslmode=bogus')" 'refused'
pg_sql "REVOKE INSERT ON images FROM haulmetry_workshop"
check_refused "$(at shop_a)" 'permission denied'
pg_sql "GRANT INSERT ON images TO haulmetry_workshop"

# --- TLS: verify-full with the test CA; a wrong host name or CA is refused ---
tls() { echo "postgresql://shop_a@$1:$pg_port/postgres?sslmode=verify-full&sslrootcert=$2"; }
"$bin" library list --library "$(tls localhost "$pg_ca")" >"$work/out" 2>&1 ||
    fail "verify-full with the test CA: $(cat "$work/out")"
check_refused "$(tls 127.0.0.1 "$pg_ca")" 'refused'
check_refused "$(tls localhost "$pg_other_ca")" 'refused'
# The same through library.conf (mode 0600, with the password).
printf 'library=postgresql://shop_a@localhost:%s/postgres\nsslmode=verify-full\nsslrootcert=%s\npassword=pw-of-a\n' \
    "$pg_port" "$pg_ca" >"$conf"
chmod 600 "$conf"
PGPASSFILE=/nonexistent "$bin" library list >"$work/out" 2>&1 || fail "TLS and password from library.conf: $(cat "$work/out")"
pg_sql "SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()" >/dev/null

# --- library.conf: what is not the user's own, safe file is refused ---
conf_refused() {  # WORDS
    local status=0
    "$bin" library list >"$work/out" 2>&1 || status=$?
    [ "$status" = 1 ] && grep -q "library settings .* are not used: .*$1" "$work/out" ||
        fail "library.conf ($1): exit $status: $(cat "$work/out")"
}
chmod 644 "$conf"; conf_refused 'others may read it (mode 0644'
chmod 666 "$conf"; conf_refused 'others may write it (mode 0666)'
chmod 600 "$conf"; chown nobody "$conf"; conf_refused 'belongs to another user'
chown root "$conf"; mv "$conf" "$work/real.conf"; ln -s "$work/real.conf" "$conf"
conf_refused 'symbolic link'
rm "$conf"; mkfifo "$conf"; conf_refused 'FIFO'
rm "$conf"

# --- Addresses that are none the program knows; passwords never shown ---
for url in "PostgreSQL://shop_a@127.0.0.1:$pg_port/postgres" "postgresql:/postgres" \
    " postgresql://shop_a@127.0.0.1:$pg_port/postgres" "mysql://x@h/db"; do
    status=0
    (cd "$work" && "$bin" library list --library "$url" >"$work/out" 2>&1) || status=$?
    [ "$status" = 1 ] && grep -q 'not a library address this program knows' "$work/out" ||
        fail "address '$url': exit $status: $(cat "$work/out")"
done
[ -z "$(find "$work" -maxdepth 1 -iname '*postgres*')" ] || fail "an address became a file"
status=0
"$bin" library list --library "postgresql://shop_a:Sekrit@127.0.0.1:$pg_port/postgres" \
    >"$work/out" 2>&1 || status=$?
[ "$status" = 1 ] && grep -q 'password on the command line' "$work/out" ||
    fail "a password on the command line: $(cat "$work/out")"
export HAULMETRY_LIBRARY="postgresql://shop_a:Sekrit@127.0.0.1:1/postgres?password=Sekrit2&sslpassword=Sekrit3"
"$bin" library import "$work/d" >"$work/out" 2>&1 || true
unset HAULMETRY_LIBRARY
grep -q 'Sekrit' "$work/out" && fail "a password was shown: $(cat "$work/out")"
grep -q 'shop_a:\*\*\*@127.0.0.1:1/postgres?password=\*\*\*&sslpassword=\*\*\*' "$work/out" ||
    fail "the address is not shown redacted: $(cat "$work/out")"
find "$XDG_DATA_HOME" | grep -q Sekrit && fail "a password is in a queue folder's name"
rm -rf "$XDG_DATA_HOME"/haulmetry/queue-*

# --- The local queue: one bad item is set aside, an unreadable one named, a full disk counted ---
python3 "$files" "$work/base.asc" "$work/q" 3 3 0 QUEUED
mkdir "$work/q1" "$work/q2"
mv "$work/q/f000000.asc" "$work/q1/"
mv "$work/q/"*.asc "$work/q2/"
pg_stop
printf 'workshop=bad\0name\n' >"$conf"
"$bin" library import "$work/q1" --library "$owner" >/dev/null 2>&1 || true
printf 'workshop=Owner\n' >"$conf"
"$bin" library import "$work/q2" --library "$owner" >/dev/null 2>&1 || true
[ "$(queue_count)" = 3 ] || fail "expected 3 queued items, found $(queue_count)"
qdir=$(dirname "$(find "$XDG_DATA_HOME" -name '*.item' | head -1)")
printf 'not a queue item\n' >"$qdir/junk.item"
# The queue's folder cannot be written (here: a file stands in its place): every item counted.
mv "$qdir" "$work/qsaved"; touch "$qdir"
status=0
"$bin" library import "$work/d" --library "$owner" >"$work/out" 2>&1 || status=$?
[ "$status" = 1 ] && grep -q '0 waiting in the local queue, 1 not stored' "$work/out" ||
    fail "an unwritable queue: exit $status: $(cat "$work/out")"
rm "$qdir"; mv "$work/qsaved" "$qdir"
pg_start
"$bin" library list --library "$owner" >"$work/out" 2>&1 || fail "list after the restart: $(cat "$work/out")"
grep -q 'queue item .*\.refused was refused by the server and is set aside' "$work/out" ||
    fail "the bad item is not named: $(cat "$work/out")"
grep -q 'queue item .*junk.item cannot be read' "$work/out" || fail "the unreadable item is not named"
[ "$(pg_sql "SELECT count(*) FROM downloads WHERE ident LIKE 'QUEUED%'")" = 2 ] ||
    fail "the good items were not sent"
[ -e "$qdir/junk.item" ] && [ "$(find "$qdir" -name '*.refused' | wc -l)" = 1 ] ||
    fail "the queue folder after sending: $(ls "$qdir")"
rm -rf "$XDG_DATA_HOME"/haulmetry/queue-*

# --- A server that accepts and never answers: import and list give up, the import queues ---
pg_silent_start
silent=$(echo "postgresql://shop_a@127.0.0.1:$pg_silent_port/postgres")
status=0
timeout 60 "$bin" library import "$work/d" --library "$silent" >"$work/out" 2>&1 || status=$?
[ "$status" = 3 ] && grep -q 'cannot reach' "$work/out" ||
    fail "import against a silent server: exit $status: $(cat "$work/out")"
[ "$(queue_count)" = 1 ] || fail "the download does not wait in the queue"
status=0
timeout 60 "$bin" library list --library "$silent" >"$work/out" 2>&1 || status=$?
[ "$status" = 1 ] && grep -q 'cannot reach' "$work/out" ||
    fail "list against a silent server: exit $status: $(cat "$work/out")"
cli_end "library rights (PostgreSQL)"
