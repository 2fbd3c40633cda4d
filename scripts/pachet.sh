#!/usr/bin/env bash
# Builds the Debian package from build/ and checks it as installed: unpacked into a scratch root
# with dpkg -x, its desktop entry validated, the installed program started headless, and the
# installed certaliv-pdf writing a certificate PDF while the program's data stays in the user's
# own data folder, never in the install folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
rm -f build/certaliv_*.deb
(cd build && cpack -G DEB)
pachet=$(ls build/certaliv_*.deb)

radacina=$(mktemp -d)
trap 'rm -rf "$radacina"' EXIT
dpkg-deb --info "$pachet"
dpkg -x "$pachet" "$radacina/fs"
desktop-file-validate "$radacina/fs/usr/share/applications/certaliv.desktop"
test -s "$radacina/fs/usr/share/icons/hicolor/scalable/apps/certaliv.svg"
dependente=$(dpkg-deb -f "$pachet" Depends)
for necesar in libqt6widgets6 libqt6sql6-ibase libfbclient2 firebird3.0-server-core libfreexl1 \
    fonts-liberation2; do
  grep -q "$necesar" <<<"$dependente" || { echo "pachet: lipseste dependenta $necesar" >&2; exit 1; }
done

# A user of this computer, with nothing of the program yet.
export HOME="$radacina/acasa" XDG_DATA_HOME="$radacina/acasa/date" \
  XDG_CONFIG_HOME="$radacina/acasa/config" QT_QPA_PLATFORM=offscreen
export FIREBIRD_LOCK="$radacina/acasa/firebird"
mkdir -p "$HOME"
instalat="$radacina/fs/usr/lib/certaliv"
inainte=$(cd "$instalat" && ls -A | sort)

# The program starts and keeps running (splash, main window) until it is stopped.
set +e
timeout 20 "$radacina/fs/usr/bin/certaliv" >"$radacina/certaliv.log" 2>&1
cod=$?
set -e
if [ "$cod" -ne 124 ]; then
  echo "pachet: programul instalat s-a oprit singur (cod $cod):" >&2
  cat "$radacina/certaliv.log" >&2
  exit 1
fi
baza="$XDG_DATA_HOME/Certaliv/DB/CIL2009.FDB"
test -f "$baza" || { echo "pachet: baza de date nu este in dosarul utilizatorului" >&2; exit 1; }

# One student, written straight into the user's database, then printed by the installed tool.
isql-fb -q -b -user sysdba -password gildpanes "$baza" <<'SQL'
INSERT INTO ELEVI (ID_ELEVI) VALUES (GEN_ID(G_ID_ELEVI, 1));
INSERT INTO "DATE" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT, VALOARE_NUM)
  SELECT 'CertificatAbsolvireCicluInfLiceu', 'FATA', 'C_NUME_L1', MAX(ID_ELEVI), 'Instalatescu', 0
  FROM ELEVI;
COMMIT;
SQL
"$radacina/fs/usr/bin/certaliv-pdf" "$radacina/certificat.pdf"
pdftotext "$radacina/certificat.pdf" - | grep -q Instalatescu

dupa=$(cd "$instalat" && ls -A | sort)
if [ "$inainte" != "$dupa" ]; then
  echo "pachet: programul a scris in dosarul de instalare:" >&2
  diff <(echo "$inainte") <(echo "$dupa") >&2 || true
  exit 1
fi
echo "pachet: $pachet verificat"
